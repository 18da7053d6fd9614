#pragma once
// The statements a provider has run before, kept per connection so that a
// statement is lexed, translated and (by the engine) parsed once and then
// reused:
// - by text: a statement text run again finds its lexed form (its literals)
//   and its plan without being read again (a text is kept from its second
//   run on: most texts with values written in are run once);
// - by shape: statements that differ only in their literals share one plan
//   (the translation and whatever the engine keeps with it).
// Both are bounded: the least recently used entry goes when a new one comes
// in. A plan evicted or dropped (the schema changed) is marked retired, and a
// text whose plan is retired is planned again. Plans that depend on the
// schema (names from the catalog, * over one table, column types) must be
// dropped by clear() on every definition the connection runs.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ado/Provider.h"
#include "platform/ado/Translator.h"

namespace ado {

// A small map that keeps the `capacity` most recently used entries.
template <class V>
class LruMap {
public:
    explicit LruMap(size_t capacity) : capacity_(capacity) {}
    LruMap(const LruMap&) = delete;
    LruMap& operator=(const LruMap&) = delete;

    // The value of the key (now the most recent), or null.
    V* find(std::string_view key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }
    // Puts a value under a key not held yet; onEvict(value) for the one that makes room.
    template <class Evict>
    V& put(std::string key, V value, Evict&& onEvict) {
        if (items_.size() >= capacity_ && !items_.empty()) {
            onEvict(items_.back().second);
            index_.erase(std::string_view(items_.back().first));
            items_.pop_back();
        }
        items_.emplace_front(std::move(key), std::move(value));
        index_.emplace(std::string_view(items_.front().first), items_.begin());
        return items_.front().second;
    }
    template <class F>
    void forEach(F&& f) {
        for (auto& item : items_) f(item.second);
    }
    void clear() {
        index_.clear();
        items_.clear();
    }
    size_t size() const { return items_.size(); }

private:
    using Items = std::list<std::pair<std::string, V>>;
    size_t capacity_;
    Items items_;  // most recent first
    std::unordered_map<std::string_view, typename Items::iterator> index_;
};

// A prepared statement's own copy of its command: the text lexed once and
// the parameter names it binds by, kept for the statement's life. `With`
// lends the values of one run for as long as it lives.
struct KeptCommand {
    explicit KeptCommand(const Command& c)
        : lexed(std::make_shared<const LexedStatement>(LexJet(c.text, true))),
          names(c.parameterNames ? *c.parameterNames : std::vector<std::string>()) {
        command.text = c.text;
        command.parameterNames = &names;
    }
    KeptCommand(const KeptCommand&) = delete;
    KeptCommand& operator=(const KeptCommand&) = delete;

    class With {
    public:
        With(KeptCommand& kept, const std::vector<rt::Variant>& values) : kept_(kept) {
            kept_.command.parameters = &values;
        }
        ~With() { kept_.command.parameters = nullptr; }
        With(const With&) = delete;
        With& operator=(const With&) = delete;

    private:
        KeptCommand& kept_;
    };

    std::shared_ptr<const LexedStatement> lexed;
    std::vector<std::string> names;
    Command command;
};

// The key of a plan: what decides its translation besides the shape (the
// parameters' names, and which of the values lent are numbers).
std::string PlanKey(const std::string& shape, const Command& c);
// A caller's value that is a number (a Yes/No too): compared as one.
bool IsNumberParameter(const rt::Variant& v);

// A statement's plan and its lexed form (its literals, bound at each run).
template <class Plan>
struct PlannedStatement {
    std::shared_ptr<const LexedStatement> lexed;
    std::shared_ptr<Plan> plan;
    std::string options;  // PlanKey("", command): what besides the text decided the plan
};

// Plan must have a `bool retired` member; the provider's retire(Plan&) marks
// it and lets go of what the engine keeps for it.
template <class Plan>
class StatementCache {
public:
    static constexpr size_t kTexts = 256;
    static constexpr size_t kShapes = 256;

    StatementCache() = default;

    // The plan of a command's statement: by its text when it was run before,
    // else lexed and planned by shape; make(lexed, command) makes a plan for a
    // shape not seen yet, retire(plan) lets go of an evicted one.
    template <class Make, class Retire>
    PlannedStatement<Plan> find(const Command& c, Make&& make, Retire&& retire) {
        std::string options = PlanKey(std::string(), c);
        PlannedStatement<Plan>* held = texts_.find(c.text);
        const bool same = held && held->options == options;  // else the same text, planned otherwise
        if (same && !held->plan->retired) return *held;
        // A text's lexed form never goes stale, only its plan.
        PlannedStatement<Plan> planned;
        planned.lexed = same ? held->lexed : std::make_shared<const LexedStatement>(LexJet(c.text, true));
        planned.plan = planOf(*planned.lexed, c, make, retire);
        planned.options = std::move(options);
        if (held)
            *held = planned;
        else if (seenBefore(c.text))
            texts_.put(c.text, planned, [](PlannedStatement<Plan>&) {});
        return planned;
    }

    // The plan of a lexed statement's shape (a prepared command keeps its lexed form).
    template <class Make, class Retire>
    std::shared_ptr<Plan> planOf(const LexedStatement& lexed, const Command& c, Make&& make, Retire&& retire) {
        std::string key = PlanKey(lexed.shape, c);
        if (std::shared_ptr<Plan>* hit = shapes_.find(key)) return *hit;
        std::shared_ptr<Plan> plan = make(lexed, c);
        shapes_.put(std::move(key), plan, [&](std::shared_ptr<Plan>& old) {
            old->retired = true;
            retire(*old);
        });
        return plan;
    }

    // The schema changed or the connection closes: every plan is retired.
    template <class Retire>
    void clear(Retire&& retire) {
        shapes_.forEach([&](std::shared_ptr<Plan>& p) {
            p->retired = true;
            retire(*p);
        });
        shapes_.clear();
        texts_.clear();
    }

private:
    // Whether the text was run lately (a slot per hash: a text run once costs no memory).
    bool seenBefore(std::string_view text) {
        const size_t h = std::hash<std::string_view>{}(text);
        size_t& slot = seen_[h % kSeen];
        if (slot == h) return true;
        slot = h;
        return false;
    }

    static constexpr size_t kSeen = 1024;
    size_t seen_[kSeen] = {};
    LruMap<PlannedStatement<Plan>> texts_{kTexts};
    LruMap<std::shared_ptr<Plan>> shapes_{kShapes};
};

}  // namespace ado
