#pragma once
// A Like pattern of the original language (* ? # [a-z] [!a-z]) read once
// into its elements, then matched against many texts: a filter over the
// rows of a list reads its pattern once, not once a row. rt::Like reads the
// pattern at each call.
#include <string>
#include <vector>

namespace rt {

struct LikeElement;

class LikePattern {
public:
    LikePattern(const std::string& pattern, bool ignoreCase);
    ~LikePattern();
    LikePattern(LikePattern&&) noexcept;
    LikePattern& operator=(LikePattern&&) noexcept;
    bool Matches(const std::string& s) const;

private:
    std::vector<LikeElement> elements_;
    bool ignoreCase_ = false;
};

}  // namespace rt
