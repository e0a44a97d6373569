#pragma once

#include <gtest/gtest.h>

#include "engine/text/label.h"

namespace support {

constexpr float kSmallestLetters = 16;

/// A label shrinks its letters until they fit its box, so a text that is too long shows as letters too small.
inline void expectReadable(const engine::Label& label, float smallestLetters = kSmallestLetters) {
    SCOPED_TRACE(label.name() + ": " + label.text());
    EXPECT_EQ(label.missingGlyphCount(), 0);
    EXPECT_GE(label.fittedFontSize(), smallestLetters);
}

}  // namespace support
