#include "tweaks/slot_text.h"

#include "ui/hex_digits.h"

namespace brelk {

std::string encodeSlotValue(std::string_view value) {
    std::string text = "\"";
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '%' || byte < 0x20 || byte == 0x7F) {
            text += '%';
            ui::appendHexByte(text, byte);
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string decodeSlotValue(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && ui::hexDigitValue(text[i + 1]) >= 0 &&
            ui::hexDigitValue(text[i + 2]) >= 0) {
            value += static_cast<char>(ui::hexDigitValue(text[i + 1]) * 16 +
                                       ui::hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            value += text[i];
        }
    }
    return value;
}

} // namespace brelk
