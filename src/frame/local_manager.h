#pragma once

#include "engine/core/singleton.h"

namespace frame {

/// Stored flags that are read and written where they are used.
constexpr const char* kConsentKey = "yinsi_agree";
constexpr const char* kRatedKey = "has_pingfen";

/// Carries what is kept between runs from the settings store to its managers, and back.
class LocalManager final : public engine::Singleton<LocalManager> {
public:
    void readLocal();

    void writeLocal_Language();
    void writeLocal_Sound();
    void writeLocal_Map();
    void writeLocal_Collect();
    void writeLocal_Trophy();
    void writeLocal_Daily();
};

}  // namespace frame
