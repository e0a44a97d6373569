#pragma once

#include <string>

using PangoLayout = struct _PangoLayout;

namespace engine {

/// Starts to read the machine's fonts in the background, so that the first text need not wait for that.
void warmUpFonts();

void setTextLanguage(const std::string& tag);

/// An empty layout in the language of all text, set in this family or, for what that lacks, in the right
/// Noto. Its measures scale evenly to any size. The caller owns it.
PangoLayout* newPangoLayout(const std::string& family);

}  // namespace engine
