#include "platform/ado/SavedQuery.h"

#include <cctype>

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Translator.h"
#include "platform/runtime/Strings.h"

namespace ado {

namespace {

const char* const kStatementWords[] = {"select", "insert", "update", "delete", "create", "alter", "drop",
                                       "transform", "parameters", "with", "pragma", "begin", "commit",
                                       "rollback", "grant", "revoke", "values"};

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
        return !name.empty();
    }
    size_t b = i;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '.' ||
                            static_cast<unsigned char>(s[i]) >= 0x80))
        ++i;
    name = s.substr(b, i - b);
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
}

bool argument(const std::string& text, rt::Variant& out) {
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
                if (i + 2 < text.size() && text[i + 1] == q) { v += q; ++i; continue; }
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
    out = rt::Variant(text);  // bare: the value as it was written
    return true;
}

}  // namespace

bool ParseSavedQueryCall(const std::string& text, std::string& name, std::vector<rt::Variant>& arguments) {
    size_t i = 0;
    if (!readName(text, i, name)) return false;
    for (const char* w : kStatementWords)
        if (rt::EqualsNoCase(name, w)) return false;
    if (rt::EqualsNoCase(name, "exec") || rt::EqualsNoCase(name, "execute") || rt::EqualsNoCase(name, "call")) {
        if (!readName(text, i, name)) return false;
    }
    arguments.clear();
    std::string rest = trim(std::string_view(text).substr(i));
    if (rest.empty()) return true;
    if (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) return false;
    // Split on commas outside quotes and # signs.
    size_t start = 0;
    char inside = 0;
    for (size_t k = 0; k <= rest.size(); ++k) {
        char c = k < rest.size() ? rest[k] : ',';
        if (inside) {
            if (c == inside) inside = 0;
            if (k < rest.size()) continue;
            return false;
        }
        if (c == '\'' || c == '"' || c == '#') {
            inside = c;
        } else if (c == ',') {
            rt::Variant v;
            if (!argument(trim(std::string_view(rest).substr(start, k - start)), v)) return false;
            arguments.push_back(std::move(v));
            start = k + 1;
        }
    }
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
        errors.Clear();
        errors.Add({e.Number, e.Description, e.Source, "", 0});
        throw;
    }
}

}  // namespace ado
