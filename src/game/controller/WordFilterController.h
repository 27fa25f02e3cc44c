#pragma once
// The word filter. So far only the restriction of name fields: the characters that cannot be typed.
namespace controller {

class WordFilterController {
public:
    // Space ; , / \ = % @ ' " [ ] * ~ ! # $ ^ & ( ) - + and the wide comma and full stop, as a
    // TextField restriction (a leading "^" excludes; "\\" escapes).
    static constexpr const char* NAME_RESTRICT = "^ ;,/\\\\=%@'\"[]*~!#$\\^&()\\-+，。";
};

}  // namespace controller
