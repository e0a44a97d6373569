#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Java's strings are UTF-16 and the game's UTF-8. JNI's own "UTF" functions will not do: they use an
/// encoding that differs from UTF-8 for emoji and for the zero character. What is malformed becomes U+FFFD.
namespace host {

/// Null gives an empty text.
std::string fromJava(JNIEnv& java, jstring text);
/// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv& java, std::string_view text);

}  // namespace host
