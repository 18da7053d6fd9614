#pragma once
// The set of validation rules an entity object currently breaks. Each rule is
// kept under its own text (letter case ignored), in the order of adding.
#include <string>

#include "platform/Export.h"
#include "platform/runtime/Collection.h"
#include "platform/runtime/Event.h"

namespace tol {

class TOL_API BrokenRules {
public:
    // Adds (isBroken True) or removes the rule. Adding a rule already there or
    // removing one that is not changes nothing and raises nothing.
    void RuleBroken(const std::string& rule, bool isBroken);
    int16_t Count() const { return static_cast<int16_t>(mcolBroken.Count()); }
    // CR LF before each rule, in the order of adding; "" when there is none.
    std::string BrokenRulesText() const;

    rt::Event<> BrokenRule;     // a rule was added
    rt::Event<> NoBrokenRules;  // a rule was removed and none is left

private:
    rt::Collection<std::string> mcolBroken;
};

}  // namespace tol
