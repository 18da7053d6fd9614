#include "platform/office/XlsxReader.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/office/CellRef.h"
#include "platform/win/Paths.h"

namespace office {
namespace {

constexpr zip_uint64_t kMegabyte = 1024 * 1024;
// The workbook's list of sheets and its relationships: small parts.
constexpr zip_uint64_t kMaxSmallPart = 8 * kMegabyte;
// How much of a part is unpacked and parsed at a time.
constexpr int kPieceSize = 64 * 1024;

std::string Megabytes(zip_uint64_t bytes) { return std::to_string((bytes + kMegabyte - 1) / kMegabyte); }

// Local names, whatever prefix the file gives its namespaces.
const char* LocalName(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}
bool NameIs(const char* name, const char* local) { return std::strcmp(LocalName(name), local) == 0; }
std::string AttrOf(const char** atts, const char* local) {
    for (; atts && atts[0]; atts += 2)
        if (NameIs(atts[0], local)) return atts[1];
    return {};
}

// What a reader of one part does with its elements and text.
class PartHandler {
public:
    virtual ~PartHandler() = default;
    virtual void Start(const char* name, const char** atts) = 0;
    virtual void End(const char* name) = 0;
    virtual void Text(const char*, int) {}
};

// One XML part of the package, unpacked and parsed a piece at a time. A
// handler may pause the parse (to hand out what it has read) or stop it with
// a reason. A part larger than its limit, by the package's directory or by
// what it unpacks to, is refused; so is one with a document type, which no
// spreadsheet writes and which could declare entities.
class PartParser {
public:
    ~PartParser() {
        if (parser_) XML_ParserFree(parser_);
        if (file_) zip_fclose(file_);
    }

    // Opens the part; tooLarge, when given, words the refusal of a part past
    // limit from its size in megabytes.
    bool Open(zip_t* zip, const std::string& name, zip_uint64_t limit,
              const std::function<std::string(const std::string&)>& tooLarge, PartHandler& handler) {
        name_ = name;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip, name.c_str(), 0, &st) != 0) return Fail("Bagian " + name + " tidak ada");
        if (!(st.valid & ZIP_STAT_SIZE)) return Fail("Bagian " + name + " rusak");
        if (st.size > limit) return Fail(tooLarge ? tooLarge(Megabytes(st.size)) : "Bagian " + name + " terlalu besar");
        size_ = st.size;
        file_ = zip_fopen(zip, name.c_str(), 0);
        parser_ = XML_ParserCreate("UTF-8");
        if (!file_ || !parser_) return Fail("Bagian " + name + " tidak bisa dibaca");
        handler_ = &handler;
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(
            parser_,
            [](void* self, const XML_Char* n, const XML_Char** a) {
                static_cast<PartParser*>(self)->handler_->Start(n, a);
            },
            [](void* self, const XML_Char* n) { static_cast<PartParser*>(self)->handler_->End(n); });
        XML_SetCharacterDataHandler(parser_, [](void* self, const XML_Char* s, int len) {
            static_cast<PartParser*>(self)->handler_->Text(s, len);
        });
        XML_SetStartDoctypeDeclHandler(parser_, [](void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
            auto* p = static_cast<PartParser*>(self);
            p->Stop("Bagian " + p->name_ + " bukan XML yang sah");
        });
        return true;
    }

    enum class Step { Paused, Done, Failed };
    // Parses on until the handler pauses, the part ends or it fails (error()).
    Step Run() {
        for (;;) {
            XML_Status status;
            if (paused_) {
                paused_ = false;
                status = XML_ResumeParser(parser_);
            } else {
                if (finished_) return Step::Done;
                void* piece = XML_GetBuffer(parser_, kPieceSize);
                if (!piece) return Failed("Bagian " + name_ + " tidak bisa dibaca");
                const zip_int64_t n = zip_fread(file_, piece, kPieceSize);
                if (n < 0) return Failed("Bagian " + name_ + " rusak");
                read_ += static_cast<zip_uint64_t>(n);
                // More than the directory promised: refused before it grows further.
                if (read_ > size_) return Failed("Bagian " + name_ + " rusak");
                finished_ = n == 0;
                status = XML_ParseBuffer(parser_, static_cast<int>(n), finished_);
            }
            if (status == XML_STATUS_ERROR) {
                if (error_.empty()) error_ = "Bagian " + name_ + " bukan XML yang sah";
                return Step::Failed;
            }
            if (status == XML_STATUS_SUSPENDED) {
                paused_ = true;
                return Step::Paused;
            }
        }
    }
    // Until the end of the part; false when it fails.
    bool RunToEnd() {
        Step s;
        while ((s = Run()) == Step::Paused) {
        }
        return s == Step::Done;
    }

    // From a handler: pause after the current element, or stop with a reason.
    void Pause() { XML_StopParser(parser_, XML_TRUE); }
    void Stop(const std::string& why) {
        if (error_.empty()) error_ = why;
        XML_StopParser(parser_, XML_FALSE);
    }
    const std::string& error() const { return error_; }

private:
    bool Fail(const std::string& why) {
        error_ = why;
        return false;
    }
    Step Failed(const std::string& why) {
        Fail(why);
        return Step::Failed;
    }

    std::string name_;
    zip_file_t* file_ = nullptr;
    XML_Parser parser_ = nullptr;
    PartHandler* handler_ = nullptr;
    zip_uint64_t size_ = 0;
    zip_uint64_t read_ = 0;
    bool paused_ = false;
    bool finished_ = false;
    std::string error_;
};

// The workbook's first <sheet>: its name and relationship id.
class FirstSheetHandler : public PartHandler {
public:
    void Start(const char* name, const char** atts) override {
        if (found || !NameIs(name, "sheet")) return;
        found = true;
        sheetName = AttrOf(atts, "name");
        id = AttrOf(atts, "id");
    }
    void End(const char*) override {}
    bool found = false;
    std::string sheetName, id;
};

// The target of one relationship of the workbook.
class RelationshipHandler : public PartHandler {
public:
    explicit RelationshipHandler(std::string id) : id_(std::move(id)) {}
    void Start(const char* name, const char** atts) override {
        if (NameIs(name, "Relationship") && AttrOf(atts, "Id") == id_) target = AttrOf(atts, "Target");
    }
    void End(const char*) override {}
    std::string target;

private:
    std::string id_;
};

// Collects the text of a string item: its <t>, or its rich-text runs joined,
// phonetic runs left out. Too long a text stops the parse.
class ItemText {
public:
    void Reset() {
        text_.clear();
        chars_ = 0;
        inPhonetic_ = inText_ = false;
    }
    // Elements inside the item (<t>, <r>, <rPh>).
    void Start(const char* name) {
        if (NameIs(name, "rPh"))
            inPhonetic_ = true;
        else if (NameIs(name, "t") && !inPhonetic_)
            inText_ = true;
    }
    void End(const char* name) {
        if (NameIs(name, "rPh"))
            inPhonetic_ = false;
        else if (NameIs(name, "t"))
            inText_ = false;
    }
    // False once the text holds more characters than a cell may.
    bool Add(const char* s, int len) {
        if (!inText_) return true;
        text_.append(s, static_cast<size_t>(len));
        for (int i = 0; i < len; ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++chars_;
        return chars_ <= MaxCellCharacters;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    long chars_ = 0;
    bool inPhonetic_ = false;
    bool inText_ = false;
};

std::string CellTooLong(long row) {
    return "Isi sel di baris " + std::to_string(row) + " lebih dari " + std::to_string(MaxCellCharacters) + " karakter";
}

// The texts the sheet's cells share, kept one after another in one block.
class SharedTexts : public PartHandler {
public:
    PartParser* parser = nullptr;  // the parse of the shared texts' part
    void Start(const char* name, const char**) override {
        if (NameIs(name, "si")) {
            inItem_ = true;
            item_.Reset();
        } else if (inItem_) {
            item_.Start(name);
        }
    }
    void End(const char* name) override {
        if (!inItem_) return;
        if (!NameIs(name, "si")) {
            item_.End(name);
            return;
        }
        inItem_ = false;
        starts_.push_back(static_cast<uint32_t>(block_.size()));
        block_ += item_.text();
    }
    void Text(const char* s, int len) override {
        if (inItem_ && !item_.Add(s, len))
            parser->Stop("Teks bersama ke-" + std::to_string(starts_.size() + 1) + " lebih dari " +
                         std::to_string(MaxCellCharacters) + " karakter");
    }
    bool Has(long i) const { return i >= 0 && static_cast<size_t>(i) < starts_.size(); }
    std::string At(long i) const {
        const size_t from = starts_[static_cast<size_t>(i)];
        const size_t to =
            static_cast<size_t>(i) + 1 < starts_.size() ? starts_[static_cast<size_t>(i) + 1] : block_.size();
        return block_.substr(from, to - from);
    }

private:
    std::string block_;
    std::vector<uint32_t> starts_;  // the block stays far below 4 GB
    bool inItem_ = false;
    ItemText item_;
};

std::string TooManyRows(const std::string& sheetName) {
    return "Sheet " + sheetName + " terlalu panjang: lebih dari " + std::to_string(MaxSheetRows) +
           " baris (paling banyak " + std::to_string(MaxSheetRows) + " baris yang bisa dibaca)";
}

// The last row of a sheet that does not say it: the rows counted without
// their values being read, the count stopped at the first row past the
// limit that holds a cell (a row that is only formatted is passed over).
class RowCounter : public PartHandler {
public:
    RowCounter(PartParser& parser, std::string sheetName) : parser_(parser), sheetName_(std::move(sheetName)) {}
    void Start(const char* name, const char** atts) override {
        if (NameIs(name, "row")) {
            const std::string number = AttrOf(atts, "r");
            row_ = number.empty() ? row_ + 1 : std::atol(number.c_str());
            withCell_ = false;
        } else if (NameIs(name, "c")) {
            withCell_ = true;
        }
    }
    void End(const char* name) override {
        if (!NameIs(name, "row") || !withCell_) return;
        if (row_ > MaxSheetRows) parser_.Stop(TooManyRows(sheetName_));
        lastRow = std::max(lastRow, row_);
    }
    long lastRow = 0;

private:
    PartParser& parser_;
    std::string sheetName_;
    long row_ = 0;
    bool withCell_ = false;
};

// The sheet's rows as they are parsed: a row is handed out when its element
// ends, the parse paused until the next one is asked for.
class SheetRows : public PartHandler {
public:
    explicit SheetRows(const std::string& path) {
        int err = 0;
        zip = zip_open(path.c_str(), ZIP_RDONLY, &err);
    }
    ~SheetRows() override {
        if (zip) zip_discard(zip);
    }

    void Start(const char* name, const char** atts) override {
        if (inCell_) {
            if (NameIs(name, "v"))
                inValue_ = true;
            else if (NameIs(name, "is"))
                inInline_ = true;
            else if (inInline_)
                inline_.Start(name);
            return;
        }
        if (NameIs(name, "c") && inRow_) {
            StartCell(atts);
        } else if (NameIs(name, "row") && inData_) {
            const std::string number = AttrOf(atts, "r");
            row_ = number.empty() ? row_ + 1 : std::atol(number.c_str());
            inRow_ = true;
            col_ = 0;
            cells.clear();
        } else if (NameIs(name, "sheetData")) {
            inData_ = true;
            parser.Pause();  // Open stops here, before the first row
        } else if (NameIs(name, "dimension") && !inData_) {
            // "A1:I2000": the sheet's own word on its last row.
            std::string ref = AttrOf(atts, "ref");
            ref = ref.substr(ref.find(':') == std::string::npos ? 0 : ref.find(':') + 1);
            long lastRow = 0, lastCol = 0;
            if (ParseCellRef(ref, lastRow, lastCol)) declaredRows = lastRow;
            if (declaredRows > MaxSheetRows) parser.Stop(TooManyRows(sheetName));
        }
    }
    void End(const char* name) override {
        if (inCell_) {
            if (NameIs(name, "c"))
                EndCell();
            else if (NameIs(name, "v"))
                inValue_ = false;
            else if (NameIs(name, "is"))
                inInline_ = false;
            else if (inInline_)
                inline_.End(name);
        } else if (inRow_ && NameIs(name, "row")) {
            inRow_ = false;
            // A row past the limit is refused once it holds a cell (a row
            // that is only formatted is passed over).
            if (!cells.empty() && row_ > MaxSheetRows)
                parser.Stop(TooManyRows(sheetName));
            else if (!cells.empty()) {
                row = row_;
                rowReady = true;
                parser.Pause();
            }
        } else if (NameIs(name, "sheetData")) {
            inData_ = false;
        }
    }
    void Text(const char* s, int len) override {
        if (!inCell_) return;
        if (inValue_) {
            value_.append(s, static_cast<size_t>(len));
            if (value_.size() > static_cast<size_t>(MaxCellCharacters) * 4) parser.Stop(CellTooLong(row_));
        } else if (inInline_ && !inline_.Add(s, len)) {
            parser.Stop(CellTooLong(row_));
        }
    }

private:
    void StartCell(const char** atts) {
        inCell_ = true;
        inValue_ = inInline_ = false;
        value_.clear();
        inline_.Reset();
        type_ = AttrOf(atts, "t");
        const std::string ref = AttrOf(atts, "r");
        long refRow = 0, refCol = 0;
        cellCol_ = 0;  // a reference that is none: the cell is passed over
        if (ref.empty())
            cellCol_ = col_ + 1;
        else if (ParseCellRef(ref, refRow, refCol))
            cellCol_ = refCol;
        if (cellCol_ > 0) col_ = cellCol_;
    }

    void EndCell() {
        inCell_ = false;
        if (cellCol_ < 1 || cellCol_ > MaxColumns || row_ < 1) return;
        rt::Variant value;
        if (type_ == "s") {
            const long i = value_.empty() ? -1 : std::atol(value_.c_str());
            if (!shared.Has(i)) return;
            value = rt::Variant(shared.At(i));
        } else if (type_ == "inlineStr") {
            value = rt::Variant(inline_.text());
        } else if (type_ == "str" || type_ == "e") {
            value = rt::Variant(value_);
        } else if (type_ == "b") {
            value = rt::Variant(value_ == "1");
        } else {
            // The file's own number form, whatever the machine's locale.
            double d = 0;
            const auto [end, ec] = std::from_chars(value_.data(), value_.data() + value_.size(), d);
            if (value_.empty() || ec != std::errc() || end != value_.data() + value_.size()) return;
            value = rt::Variant(d);
        }
        if (static_cast<size_t>(cellCol_) > cells.size()) cells.resize(static_cast<size_t>(cellCol_));
        cells[static_cast<size_t>(cellCol_ - 1)] = std::move(value);
    }

public:
    // What the reader takes: the row handed out and its cells, the sheet's
    // name and its own word on its last row.
    std::vector<rt::Variant> cells;
    long row = 0;
    long declaredRows = 0;
    std::string sheetName;
    bool rowReady = false;
    zip_t* zip = nullptr;
    PartParser parser;
    SharedTexts shared;

private:
    bool inData_ = false, inRow_ = false, inCell_ = false, inValue_ = false, inInline_ = false;
    long row_ = 0, col_ = 0, cellCol_ = 0;
    std::string type_, value_;
    ItemText inline_;
};

}  // namespace

// The sheet being read, a row at a time.
struct XlsxReader::Stream {
    explicit Stream(const std::string& path) : rows(path) {}
    SheetRows rows;
};

XlsxReader::XlsxReader() = default;
XlsxReader::~XlsxReader() = default;

bool XlsxReader::Open(const std::string& path) {
    stream_.reset();
    cells_.clear();
    row_ = declaredRows_ = 0;
    sheetName_.clear();
    error_.clear();

    auto stream = std::make_unique<Stream>(win::MapPath(path));
    SheetRows& rows = stream->rows;
    if (!rows.zip) {
        error_ = "File " + path + " tidak bisa dibuka sebagai workbook";
        return false;
    }
    zip_t* zip = rows.zip;

    // The first sheet: the workbook's first <sheet>, through the workbook's relationships.
    FirstSheetHandler book;
    {
        PartParser p;
        if (!p.Open(zip, "xl/workbook.xml", kMaxSmallPart, nullptr, book) || !p.RunToEnd()) {
            error_ = p.error();
            return false;
        }
    }
    if (!book.found) {
        error_ = "Workbook tidak punya sheet";
        return false;
    }
    sheetName_ = rows.sheetName = book.sheetName;
    std::string sheetPath = "xl/worksheets/sheet1.xml";
    if (zip_name_locate(zip, "xl/_rels/workbook.xml.rels", 0) >= 0) {
        RelationshipHandler rels(book.id);
        PartParser p;
        if (p.Open(zip, "xl/_rels/workbook.xml.rels", kMaxSmallPart, nullptr, rels) && p.RunToEnd() &&
            !rels.target.empty())
            sheetPath = rels.target[0] == '/' ? rels.target.substr(1) : "xl/" + rels.target;
    }

    // Both sizes are checked before either part is unpacked.
    const auto sheetTooLarge = [&](const std::string& mb) {
        return "Workbook terlalu besar: sheet " + sheetName_ + " berisi " + mb + " MB setelah dibuka (paling besar " +
               std::to_string(MaxSheetMegabytes) + " MB)";
    };
    const auto textsTooLarge = [&](const std::string& mb) {
        return "Workbook terlalu besar: teks bersamanya berisi " + mb + " MB setelah dibuka (paling besar " +
               std::to_string(MaxTextMegabytes) + " MB)";
    };
    if (!rows.parser.Open(zip, sheetPath, MaxSheetMegabytes * kMegabyte, sheetTooLarge, rows)) {
        error_ = rows.parser.error();
        return false;
    }
    if (zip_name_locate(zip, "xl/sharedStrings.xml", 0) >= 0) {
        PartParser p;
        rows.shared.parser = &p;
        if (!p.Open(zip, "xl/sharedStrings.xml", MaxTextMegabytes * kMegabyte, textsTooLarge, rows.shared) ||
            !p.RunToEnd()) {
            error_ = p.error();
            return false;
        }
    }
    // Up to the sheet's first row: its dimension is read on the way.
    if (rows.parser.Run() == PartParser::Step::Failed) {
        error_ = rows.parser.error();
        return false;
    }
    declaredRows_ = rows.declaredRows;
    // A sheet that does not say how far it goes is counted first, so that
    // one past the limit is refused before any of its rows is taken.
    if (declaredRows_ == 0) {
        PartParser p;
        RowCounter counter(p, sheetName_);
        if (!p.Open(zip, sheetPath, MaxSheetMegabytes * kMegabyte, sheetTooLarge, counter) || !p.RunToEnd()) {
            error_ = p.error();
            return false;
        }
        declaredRows_ = counter.lastRow;
    }
    stream_ = std::move(stream);
    return true;
}

bool XlsxReader::NextRow() {
    cells_.clear();
    if (!stream_) return false;
    SheetRows& rows = stream_->rows;
    rows.rowReady = false;
    PartParser::Step step;
    while ((step = rows.parser.Run()) == PartParser::Step::Paused) {
        if (!rows.rowReady) continue;
        row_ = rows.row;
        cells_.swap(rows.cells);
        return true;
    }
    if (step == PartParser::Step::Failed) error_ = rows.parser.error();
    cells_.clear();
    stream_.reset();  // the end of the sheet, or as far as it could be read
    return false;
}

const rt::Variant& XlsxReader::Cell(long col) const {
    static const rt::Variant empty;
    return col >= 1 && static_cast<size_t>(col) <= cells_.size() ? cells_[static_cast<size_t>(col - 1)] : empty;
}

}  // namespace office
