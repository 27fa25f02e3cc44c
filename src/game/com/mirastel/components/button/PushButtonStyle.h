#pragma once
// Style keys of push buttons: a text format or a label position per state.
namespace com::mirastel::components::button {

class PushButtonStyle {
public:
    static constexpr const char* UP_TEXTFORMAT = "up_textformat";
    static constexpr const char* OVER_TEXTFORMAT = "over_textformat";
    static constexpr const char* DOWN_TEXTFORMAT = "down_textformst";
    static constexpr const char* DISABLE_TEXTFORMAT = "disable_textformat";
    static constexpr const char* UP_TEXT_OFFSET = "up_text_offset";
    static constexpr const char* OVER_TEXT_OFFSET = "over_text_offset";
    static constexpr const char* DOWN_TEXT_OFFSET = "down_text_offset";
    static constexpr const char* DISABLE_TEXT_OFFSET = "disable_text_offset";
};

}  // namespace com::mirastel::components::button
