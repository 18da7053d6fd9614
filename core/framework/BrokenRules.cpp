/*
 * Keeps the broken rules in a collection keyed by their own text and raises an event when one is
 * added or the last one goes.
 */
#include "core/framework/BrokenRules.h"

#include "platform/runtime/Strings.h"

namespace tol {

void BrokenRules::RuleBroken(const std::string& rule, bool isBroken) {
    try {
        if (isBroken) {
            mcolBroken.Add(rule, rule);
            BrokenRule.raise();
        } else {
            mcolBroken.Remove(rule);
            // Reached only after a real removal, since removing an absent rule throws first.
            if (mcolBroken.Count() == 0) NoBrokenRules.raise();
        }
    } catch (const rt::Error&) {
        // A rule added twice or removed while absent: nothing changes.
    }
}

std::string BrokenRules::BrokenRulesText() const {
    std::string text;
    for (const auto& rule : mcolBroken) text += std::string(rt::vbCrLf) + rule;
    return text;
}

}  // namespace tol
