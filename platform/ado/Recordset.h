#pragma once
// Recordset: forward-only or keyset cursor over a statement's rows, read-only
// or optimistic. An updatable recordset remembers each row's identity and
// writes back to exactly that row; Update after AddNew reads back the values
// the database assigned (autonumber). Filter is evaluated here, on the rows
// already read, and never pasted into SQL.
#include <memory>
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/Field.h"

namespace ado {

class Recordset : public rt::Object {
public:
    static RecordsetPtr Create();
    ~Recordset() override;
    std::string TypeName() const override { return "Recordset"; }

    void Open(const std::string& source, const ConnectionPtr& activeConnection,
              CursorTypeEnum cursorType = adOpenForwardOnly, LockTypeEnum lockType = adLockReadOnly,
              long options = adCmdUnspecified);
    void Close();
    long State() const;

    bool EOF_() const;
    bool BOF_() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void Move(long numRecords);
    long RecordCount() const;  // -1 on a forward-only cursor, as ADO
    long AbsolutePosition() const;

    // Fields
    long FieldCount() const;
    Field Fields(long index) const;               // 0-based
    Field Fields(const std::string& name) const;  // case-insensitive; raises adErrItemNotFound
    rt::Variant operator[](const std::string& name) const { return Fields(name).Value(); }

    // Editing (keyset/dynamic cursor with an optimistic or pessimistic lock)
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    EditModeEnum EditMode() const;

    // Filter: "" shows every row; "[f]>=n", "[f]>'text'", "[f] LIKE 'ab*'", "... AND ...".
    std::string Filter() const;
    void setFilter(const std::string& criteria);

    // Find: from the start row (the current row; adBookmarkFirst, adBookmarkLast
    // or a bookmark when given), skipRecords rows on in the direction of the
    // search, moves to the first row that meets the criteria (read as a Filter
    // reads them: "kode='X'"). When none does, the recordset is at EOF after a
    // forward search and at BOF after a backward one. A forward-only recordset
    // first reads the rest of its rows, as Filter does.
    void Find(const std::string& criteria, long skipRecords = 0, SearchDirectionEnum searchDirection = adSearchForward,
              const rt::Variant& start = rt::Variant());

    // A bookmark is a Double, so it is never taken for a BookmarkEnum constant.
    rt::Variant Bookmark() const;
    void setBookmark(const rt::Variant& b);
    void Requery();

    CursorTypeEnum CursorType() const;
    LockTypeEnum LockType() const;
    ConnectionPtr ActiveConnection() const;
    std::string Source() const;

private:
    Recordset();
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class Field;
    friend class Connection;
    friend class PreparedCommand;
};

}  // namespace ado
