/*
 * Reads a line of text as a call of a saved query, and prepares saved queries for storing and
 * running. ParseSavedQueryCall takes the name, splits the rest at its commas and turns each piece
 * into a Variant; it reports doubtful input through certain and badArgument instead of throwing,
 * so the caller must look at both. SaveQuery hands a query to the connection's provider and
 * records a failure in the connection's Errors. The two parameter readers append to the names a
 * SavedQuery already has.
 */
#include "platform/ado/SavedQuery.h"

#include <cctype>

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

const char* const kStatementWords[] = {"select", "insert",    "update",     "delete", "create", "alter",
                                       "drop",   "transform", "parameters", "with",   "pragma", "begin",
                                       "commit", "rollback",  "grant",      "revoke", "values"};

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// One name: a bracketed one or a run of name characters.
bool readName(const std::string& s, size_t& i, std::string& name) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '[') {
        size_t e = s.find(']', i);
        if (e == std::string::npos) return false;
        name = s.substr(i + 1, e - i - 1);
        i = e + 1;
        // Brackets allow blanks and signs in a name, as in [qry Item 1], but not an empty name or
        // a NUL.
        return !name.empty() && name.find('\0') == std::string::npos;
    }
    // A dot belongs to the name, so a qualified one stays whole, and bytes from 0x80 up let UTF-8
    // letters through.
    size_t b = i;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '.' ||
                            static_cast<unsigned char>(s[i]) >= 0x80))
        ++i;
    name = s.substr(b, i - b);
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
}

bool argument(const std::string& text, rt::Variant& out) {
    // Nothing between two commas is a Null argument: "a,,b" gives three arguments, the middle one
    // Null.
    if (text.empty()) {
        out = rt::Variant::Null();
        return true;
    }
    char q = text[0];
    if (q == '\'' || q == '"') {
        if (text.size() < 2 || text.back() != q) return false;
        std::string v;
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == q) {
                // The bound i + 2 keeps the closing quote from counting as half of a doubled one:
                // 'O''Brien' gives O'Brien, while 'a'' is refused.
                if (i + 2 < text.size() && text[i + 1] == q) {
                    v += q;
                    ++i;
                    continue;
                }
                return false;  // a lone quote inside: not one literal
            }
            v += text[i];
        }
        out = rt::Variant(std::move(v));
        return true;
    }
    if (q == '#') {
        std::string iso;
        if (text.size() < 2 || text.back() != '#' || !ParseJetDate(text.substr(1, text.size() - 2), iso)) return false;
        rt::DateTime d;
        if (!rt::DateTime::fromIso(iso, d)) return false;
        out = rt::Variant(d);
        return true;
    }
    if (text.find('\0') != std::string::npos) return false;  // a NUL outside a text
    // Kept as text, so 00123 does not lose its zeros.
    out = rt::Variant(text);                                 // bare: the value as it was written
    return true;
}

// An argument shaped as a value: one text between quotes, one #date#, or a
// bare word without blanks and SQL's own signs ("A-1", "00123"). The rest of
// a mistyped statement ("* FROM t") is no such value.
bool plainArgument(const std::string& text) {
    if (text.empty()) return true;
    char q = text[0];
    // Looks at the shape alone; whether the date or the quoting inside is valid is left to
    // argument().
    if (q == '\'' || q == '"' || q == '#') return text.size() >= 2 && text.back() == q;
    return text.find_first_of(" \t\r\n()[]*;=<>'\"#") == std::string::npos;
}

}  // namespace

bool ParseSavedQueryCall(const std::string& text, SavedQueryCall& call) {
    call = SavedQueryCall();
    size_t i = 0;
    if (!readName(text, i, call.name)) return false;
    for (const char* w : kStatementWords)
        if (rt::EqualsNoCase(call.name, w)) return false;
    if (rt::EqualsNoCase(call.name, "exec") || rt::EqualsNoCase(call.name, "execute") ||
        rt::EqualsNoCase(call.name, "call")) {
        // After exec, execute or call the next name is the query's, and it is not compared with
        // the statement words.
        if (!readName(text, i, call.name)) return false;
        call.certain = true;
    }
    std::string rest = trim(std::string_view(text).substr(i));
    if (rest.empty()) return true;
    // The arguments must be set off by a blank, so "name(1)" is no call. rest is not empty here,
    // so text[i] exists.
    if (!std::isspace(static_cast<unsigned char>(text[i]))) return false;
    // Split on commas outside quotes and # signs; an open quote runs to the end.
    std::vector<std::string> items;
    size_t start = 0;
    char inside = 0;
    for (size_t k = 0; k < rest.size(); ++k) {
        char c = rest[k];
        // A doubled quote closes and at once reopens the text, so 'O''Brien, J' stays one item
        // without a special case.
        if (inside) {
            if (c == inside) inside = 0;
        } else if (c == '\'' || c == '"' || c == '#') {
            inside = c;
        } else if (c == ',') {
            items.push_back(trim(std::string_view(rest).substr(start, k - start)));
            start = k + 1;
        }
    }
    items.push_back(trim(std::string_view(rest).substr(start)));
    bool allPlain = true;
    for (size_t k = 0; k < items.size(); ++k) {
        rt::Variant v;
        // The place of the first bad argument is kept, counted from 1: "qry a, 'open" gives 2. Its
        // Variant is still added, so the later arguments keep their places.
        if (!argument(items[k], v) && call.badArgument == 0) call.badArgument = static_cast<int>(k) + 1;
        call.arguments.push_back(std::move(v));
        allPlain = allPlain && plainArgument(items[k]);
    }
    // "SomeName * FROM t" still returns true, but its item has blanks and signs, so certain stays
    // false.
    call.certain = call.certain || allPlain;
    return true;
}

void SaveQuery(Connection& connection, const std::string& name, const std::string& jetSql,
               const std::vector<std::string>& parameters) {
    SavedQuery q{name, jetSql, parameters};
    try {
        if (connection.State() != adStateOpen)
            throw Error(adErrObjectClosed, "Operation is not allowed when the object is closed.", "Connection");
        connection.provider().saveQuery(q);
    } catch (const rt::Error& e) {
        Errors& errors = connection.GetErrors();
        // Cleared first, so that the collection holds this failure alone; the bare throw then
        // passes on the same exception object.
        errors.Clear();
        errors.Add({e.Number, e.Description, e.Source, "", 0});
        throw;
    }
}

void ReadStoredParameters(SavedQuery& q, const std::string& stored) {
    size_t s = 0;
    while (s < stored.size()) {
        size_t e = stored.find(',', s);
        if (e == std::string::npos) e = stored.size();
        // Empty pieces are skipped: "d1,,d2" gives d1 and d2.
        if (e > s) q.parameters.push_back(stored.substr(s, e - s));
        s = e + 1;
    }
}

void StripQueryParameters(SavedQuery& q) {
    size_t i = 0;
    while (i < q.sql.size() && std::isspace(static_cast<unsigned char>(q.sql[i]))) ++i;
    if (q.sql.size() - i < 10 || !rt::EqualsNoCase(q.sql.substr(i, 10), "parameters")) return;
    size_t semi = q.sql.find(';', i);
    // Without a closing semicolon the statement stays as it is, PARAMETERS included.
    if (semi == std::string::npos) return;
    LexedStatement head = LexJet(std::string_view(q.sql).substr(i + 10, semi - i - 10), false);
    bool expectName = true;
    for (const SqlToken& t : head.tokens) {
        // The first name after the start or a comma is the parameter; the words of its type are
        // passed over. "[d1] DateTime, [d2] DateTime" gives d1 and d2.
        if (expectName && (t.kind == TokenKind::Name || t.kind == TokenKind::Word)) {
            bool known = false;
            // A name already listed, in whatever case, is not added twice, which would shift the
            // places of the parameters after it.
            for (const std::string& p : q.parameters) known = known || rt::EqualsNoCase(p, t.text);
            if (!known) q.parameters.push_back(t.text);
            expectName = false;
        } else if (t.kind == TokenKind::Op && t.text == ",") {
            expectName = true;
        }
    }
    q.sql = q.sql.substr(semi + 1);
}

}  // namespace ado
