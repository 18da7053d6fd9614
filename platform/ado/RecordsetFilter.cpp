/*
 * Turns criteria text into a tree of nodes once, in the constructor, so that testing a row needs
 * no further parsing. LexJet splits the text into tokens, and a recursive-descent parser appends
 * nodes to one vector, operands before the chain that joins them. Nodes refer to each other by
 * index, and to fields by their position in the column set. Afterwards the constructor prepares
 * the LIKE patterns, and matches walks the tree from the root. A row passed to matches must
 * therefore hold its values in the order of that column set.
 */
#include "platform/ado/RecordsetFilter.h"

#include "platform/ado/Error.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

const long kBadArguments = 3001;

// The parser relies on this never returning: the checks before t[i] guard the access only because
// control stops here.
[[noreturn]] void bad(const std::string& criteria) {
    throw Error(kBadArguments,
                "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another. (" +
                    criteria + ")",
                "Recordset");
}

bool wordIs(const SqlToken& t, const char* w) { return t.kind == TokenKind::Word && rt::EqualsNoCase(t.text, w); }

// Each rule starts with i on its first token and leaves i on the first token after what it read.
// The members refer to the constructor's data, so a Parser must not outlive that call.
struct Parser {
    const std::vector<SqlToken>& t;
    const ColumnSet& cols;
    const std::string& criteria;
    std::vector<RecordsetFilter::Node>& nodes;
    size_t i = 0;

    int depth = 0;  // parentheses open around the current factor

    // Hands out an index because push_back may move the nodes, which would leave a pointer or
    // reference dangling.
    int add(RecordsetFilter::Node n) {
        nodes.push_back(std::move(n));
        return static_cast<int>(nodes.size()) - 1;
    }
    // side (word side)...: one node for the whole chain
    template <class Side>
    int chain(RecordsetFilter::Node::Kind kind, const char* word, Side side) {
        int first = side();
        // A lone operand is returned unwrapped, so And and Or nodes have at least two sides.
        if (i >= t.size() || !wordIs(t[i], word)) return first;
        RecordsetFilter::Node n;
        n.kind = kind;
        n.sides.push_back(first);
        while (i < t.size() && wordIs(t[i], word)) {
            ++i;
            n.sides.push_back(side());
        }
        return add(std::move(n));
    }
    // OR is the outer rule and AND the inner one, so AND binds tighter. For a=1 or b=2 and c=3 the
    // comparisons become nodes 0, 1 and 2, the And node 3 holds sides 1 and 2, and the root Or
    // node 4 holds sides 0 and 3.
    int expr() {
        return chain(RecordsetFilter::Node::Or, "or", [this] { return term(); });
    }
    int term() {
        return chain(RecordsetFilter::Node::And, "and", [this] { return factor(); });
    }
    int factor() {
        if (i >= t.size()) bad(criteria);
        if (t[i].kind == TokenKind::Op && t[i].text == "(") {
            // Counts only parentheses still open, so (a=1) and (b=2) never goes past depth 1. The
            // 64th open level is accepted and the 65th raises.
            if (++depth > RecordsetFilter::kMaxDepth)
                throw Error(kBadArguments,
                            "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one "
                            "another. (The criteria nest parentheses more than " +
                                std::to_string(RecordsetFilter::kMaxDepth) + " deep.)",
                            "Recordset");
            ++i;
            int e = expr();
            if (i >= t.size() || t[i].text != ")") bad(criteria);
            ++i;
            --depth;
            return e;
        }
        RecordsetFilter::Node n;
        if (t[i].kind != TokenKind::Name && t[i].kind != TokenKind::Word) bad(criteria);
        n.column = cols.indexOf(t[i].text);
        if (n.column < 0) bad(criteria);
        ++i;
        if (i >= t.size()) bad(criteria);
        if (wordIs(t[i], "like")) {
            n.op = "LIKE";
        } else if (wordIs(t[i], "is")) {
            // [f] Is Null / Is Not Null
            ++i;
            n.op = "=";
            if (i < t.size() && wordIs(t[i], "not")) {
                // Is Not Null is stored as <> with a Null value, so matches needs no operator of
                // its own for it.
                n.op = "<>";
                ++i;
            }
            if (i >= t.size() || !wordIs(t[i], "null")) bad(criteria);
            ++i;
            n.value = rt::Variant::Null();
            return add(std::move(n));
        } else if (t[i].kind == TokenKind::Op && (t[i].text == "=" || t[i].text == "<>" || t[i].text == "<" ||
                                                  t[i].text == ">" || t[i].text == "<=" || t[i].text == ">=")) {
            n.op = t[i].text;
        } else {
            bad(criteria);
        }
        ++i;
        bool negative = false;
        // The sign is a token apart from the digits: n>=-5 is read as >=, then -, then 5, and
        // stores -5.
        if (i < t.size() && t[i].kind == TokenKind::Op && t[i].text == "-") {
            negative = true;
            ++i;
        }
        if (i >= t.size()) bad(criteria);
        const SqlToken& v = t[i++];
        switch (v.kind) {
        case TokenKind::String: n.value = rt::Variant(v.text); break;
        case TokenKind::Date: {
            rt::DateTime d;
            if (!rt::DateTime::fromIso(v.text, d)) bad(criteria);
            n.value = rt::Variant(d);
            break;
        }
        case TokenKind::Number: {
            double d = std::strtod(v.text.c_str(), nullptr);
            n.value = rt::Variant(negative ? -d : d);
            break;
        }
        // Only unquoted words become Null or a Boolean; 'null' in quotes is a String token and
        // stays text. Any other bare word is taken as text, so kode=X means the same as kode='X'.
        case TokenKind::Word:
            if (wordIs(v, "null"))
                n.value = rt::Variant::Null();
            else if (wordIs(v, "true"))
                n.value = rt::Variant(true);
            else if (wordIs(v, "false"))
                n.value = rt::Variant(false);
            else
                n.value = rt::Variant(v.text);
            break;
        default: bad(criteria);
        }
        return add(std::move(n));
    }
};

// Judges by type, not content: text holding 12 is not a number here, while a Boolean is.
bool isNumber(const rt::Variant& v) {
    switch (v.type()) {
    case rt::VarType::Integer:
    case rt::VarType::Long:
    case rt::VarType::Single:
    case rt::VarType::Double:
    case rt::VarType::Currency:
    case rt::VarType::Boolean: return true;
    default: return false;
    }
}

// Keeps fractions significant: a difference of 0.25 gives 1, where a cast to int would give 0 and
// report equality.
int sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

// -2: not comparable (the row does not match)
int compare(const rt::Variant& field, const rt::Variant& lit) {
    try {
        // The order of the tests decides how values compare: dates first, then numbers, then text.
        // One numeric side is enough, so a numeric 10 against '9' is greater, while a text field
        // holding 10 against '9' compares as text and is less.
        if (field.type() == rt::VarType::Date || lit.type() == rt::VarType::Date) {
            if (!rt::IsDate(field) || !rt::IsDate(lit)) return -2;
            return sign(rt::CDate(field).serial - rt::CDate(lit).serial);
        }
        if (isNumber(field) || isNumber(lit)) {
            if (!rt::IsNumeric(field) || !rt::IsNumeric(lit)) return -2;
            return sign(rt::CDbl(field) - rt::CDbl(lit));
        }
        return rt::StrComp(rt::CStr(field), rt::CStr(lit), 1);
    } catch (const rt::Error&) {
        // A value that fails to convert excludes its own row instead of ending the whole filter
        // run.
        return -2;
    }
}

}  // namespace

RecordsetFilter::RecordsetFilter(const std::string& criteria, const ColumnSet& columns) {
    LexedStatement lx;
    try {
        lx = LexJet(criteria, false);
    } catch (const Error&) {
        bad(criteria);
    }
    Parser p{lx.tokens, columns, criteria, nodes_};
    root_ = p.expr();
    // The parser stops at the first token it cannot attach, so leftovers such as the second
    // comparison in a=1 b=2 must be rejected here.
    if (p.i != lx.tokens.size()) bad(criteria);
    // Each pattern is read once here, not again for every row it is matched
    // against: % and _ are wildcards as * and ?; inside brackets a character
    // stands for itself.
    for (Node& n : nodes_) {
        if (n.kind != Node::Compare || n.op != "LIKE" || n.value.isNull()) continue;
        std::string pattern = n.value.isString() ? n.value.asString() : rt::CStr(n.value);
        bool inBrackets = false;
        // Rewrites in place, one character for one: a%[_]_ becomes a*[_]?.
        for (char& c : pattern) {
            if (inBrackets)
                inBrackets = c != ']';
            else if (c == '[')
                inBrackets = true;
            else if (c == '%')
                c = '*';
            else if (c == '_')
                c = '?';
        }
        n.like = std::make_shared<const rt::LikePattern>(pattern, true);
    }
}

bool RecordsetFilter::matches(std::span<const rt::Variant> row) const {
    // Recursion follows the parentheses only (at most kMaxDepth deep); the sides
    // of a chain are taken in a loop.
    struct Eval {
        const std::vector<Node>& n;
        std::span<const rt::Variant> row;
        bool at(int k) const {
            const Node& x = n[static_cast<size_t>(k)];
            if (x.kind != Node::Compare) {
                bool all = x.kind == Node::And;  // AND: every side; OR: any side
                for (int side : x.sides)
                    if (at(side) != all) return !all;
                return all;
            }
            const rt::Variant& f = row[static_cast<size_t>(x.column)];
            // Null literals are settled before the next line, which would otherwise turn away the
            // very rows = Null looks for.
            if (x.value.isNull()) return (x.op == "=") == f.isNull();
            // A Null field fails even <>, so [f]<>5 leaves out rows where f is Null.
            if (f.isNull() || f.isEmpty()) return false;
            if (x.like) return x.like->Matches(rt::CStr(f));
            int c = compare(f, x.value);
            // Must come before the operator tests, since -2 would otherwise satisfy <, <= and <>.
            if (c == -2) return false;
            if (x.op == "=") return c == 0;
            if (x.op == "<>") return c != 0;
            if (x.op == "<") return c < 0;
            if (x.op == ">") return c > 0;
            if (x.op == "<=") return c <= 0;
            return c >= 0;
        }
    };
    return root_ < 0 || Eval{nodes_, row}.at(root_);
}

}  // namespace ado
