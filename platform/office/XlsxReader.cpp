#include "platform/office/XlsxReader.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "platform/office/CellRef.h"
#include "platform/win/Paths.h"

namespace office {
namespace {

// No part of a workbook of this program comes near this; a larger one is
// refused rather than unpacked into memory.
constexpr zip_uint64_t MaxPartSize = 256u * 1024 * 1024;

class Package {
public:
    explicit Package(const std::string& path) {
        int err = 0;
        zip_ = zip_open(path.c_str(), ZIP_RDONLY, &err);
    }
    ~Package() {
        if (zip_) zip_discard(zip_);
    }
    bool IsOpen() const { return zip_ != nullptr; }

    // A part of the package parsed as XML; false when it is missing or broken.
    bool Xml(const std::string& name, pugi::xml_document& doc, std::string& error) const {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_, name.c_str(), 0, &st) != 0) {
            error = "Bagian " + name + " tidak ada";
            return false;
        }
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > MaxPartSize) {
            error = "Bagian " + name + " terlalu besar";
            return false;
        }
        zip_file_t* f = zip_fopen(zip_, name.c_str(), 0);
        if (!f) {
            error = "Bagian " + name + " tidak bisa dibaca";
            return false;
        }
        std::vector<char> buf(static_cast<size_t>(st.size));
        const zip_int64_t n = buf.empty() ? 0 : zip_fread(f, buf.data(), buf.size());
        zip_fclose(f);
        if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) {
            error = "Bagian " + name + " rusak";
            return false;
        }
        if (!doc.load_buffer(buf.data(), buf.size())) {
            error = "Bagian " + name + " bukan XML yang sah";
            return false;
        }
        return true;
    }
    bool Has(const std::string& name) const { return zip_name_locate(zip_, name.c_str(), 0) >= 0; }

private:
    zip_t* zip_ = nullptr;
};

// Local names, whatever prefix the file gives its namespaces.
const char* Local(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}
bool Is(const pugi::xml_node& n, const char* local) { return std::strcmp(Local(n.name()), local) == 0; }
pugi::xml_node Child(const pugi::xml_node& n, const char* local) {
    for (auto c : n.children())
        if (Is(c, local)) return c;
    return {};
}
std::string Attr(const pugi::xml_node& n, const char* local) {
    for (auto a : n.attributes())
        if (std::strcmp(Local(a.name()), local) == 0) return a.value();
    return {};
}

// The text of a string item: its <t>, or its rich-text runs joined (phonetic runs left out).
std::string ItemText(const pugi::xml_node& si) {
    if (auto t = Child(si, "t")) return t.text().get();
    std::string out;
    for (auto r : si.children())
        if (Is(r, "r")) out += Child(r, "t").text().get();
    return out;
}

// The path of the first sheet: the workbook's first <sheet>, through the
// workbook's relationships.
bool FirstSheet(const Package& pkg, std::string& path, std::string& name, std::string& error) {
    pugi::xml_document book, rels;
    if (!pkg.Xml("xl/workbook.xml", book, error)) return false;
    pugi::xml_node sheet = Child(Child(Child(book, "workbook"), "sheets"), "sheet");
    if (!sheet) {
        error = "Workbook tidak punya sheet";
        return false;
    }
    name = Attr(sheet, "name");
    const std::string id = Attr(sheet, "id");
    path = "xl/worksheets/sheet1.xml";
    if (pkg.Xml("xl/_rels/workbook.xml.rels", rels, error)) {
        for (auto rel : Child(rels, "Relationships").children()) {
            if (Attr(rel, "Id") != id) continue;
            std::string target = Attr(rel, "Target");
            if (!target.empty() && target[0] == '/') path = target.substr(1);
            else path = "xl/" + target;
        }
    }
    error.clear();
    return true;
}

}  // namespace

bool XlsxReader::Open(const std::string& path) {
    cells_.clear();
    lastRow_ = lastCol_ = 0;
    sheetName_.clear();
    error_.clear();

    Package pkg(win::MapPath(path));
    if (!pkg.IsOpen()) {
        error_ = "File " + path + " tidak bisa dibuka sebagai workbook";
        return false;
    }
    std::string sheetPath;
    if (!FirstSheet(pkg, sheetPath, sheetName_, error_)) return false;

    std::vector<std::string> shared;
    if (pkg.Has("xl/sharedStrings.xml")) {
        pugi::xml_document doc;
        if (!pkg.Xml("xl/sharedStrings.xml", doc, error_)) return false;
        for (auto si : Child(doc, "sst").children())
            if (Is(si, "si")) shared.push_back(ItemText(si));
    }

    pugi::xml_document sheet;
    if (!pkg.Xml(sheetPath, sheet, error_)) return false;
    long row = 0;
    for (auto r : Child(Child(sheet, "worksheet"), "sheetData").children()) {
        if (!Is(r, "row")) continue;
        const std::string rowNumber = Attr(r, "r");
        row = rowNumber.empty() ? row + 1 : std::atol(rowNumber.c_str());
        long col = 0;
        for (auto c : r.children()) {
            if (!Is(c, "c")) continue;
            long cellRow = row, cellCol = col + 1;
            const std::string ref = Attr(c, "r");
            if (!ref.empty() && !ParseCellRef(ref, cellRow, cellCol)) continue;
            col = cellCol;
            if (cellRow < 1 || cellRow > MaxRows) continue;
            const std::string type = Attr(c, "t");
            const std::string v = Child(c, "v").text().get();
            rt::Variant value;
            if (type == "s") {
                const long i = std::atol(v.c_str());
                if (v.empty() || i < 0 || static_cast<size_t>(i) >= shared.size()) continue;
                value = rt::Variant(shared[static_cast<size_t>(i)]);
            } else if (type == "inlineStr") {
                value = rt::Variant(ItemText(Child(c, "is")));
            } else if (type == "str" || type == "e") {
                value = rt::Variant(v);
            } else if (type == "b") {
                value = rt::Variant(v == "1");
            } else {
                // The file's own number form, whatever the machine's locale.
                double d = 0;
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
                if (v.empty() || ec != std::errc() || end != v.data() + v.size()) continue;
                value = rt::Variant(d);
            }
            cells_[{cellRow, cellCol}] = std::move(value);
            lastRow_ = std::max(lastRow_, cellRow);
            lastCol_ = std::max(lastCol_, cellCol);
        }
    }
    return true;
}

const rt::Variant& XlsxReader::Cell(long row, long col) const {
    static const rt::Variant empty;
    auto f = cells_.find({row, col});
    return f == cells_.end() ? empty : f->second;
}

}  // namespace office
