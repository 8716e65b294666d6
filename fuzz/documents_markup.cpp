// Converts any bytes: the result always has the input's length, and short inputs agree with the
// slow literal reference conversion.

#include "documents/helpers/BBCodeHelper.h"

#include "MarkupReference.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string converted = Assets::Scripts::Helpers::BBCodeHelper::BBCodeToRTF(text);
    if (converted.size() != text.size()) std::abort();
    if (size <= 4096 && converted != MarkupReference::convert(text)) std::abort();
    return 0;
}
