// The system tables of the data-access framework: named values, number
// series, the error catalogue and the activity log.
#include "db/schema/Schema.h"

namespace {

// VarName is the key: SysVar.SetVar tells a new name from a known one by the
// failure of its insert. The names reach 56 characters, hence the width.
const db::Table kSystemVariabel{
    "system variabel",
    "CREATE TABLE [system variabel] ([VarName] TEXT(255) CONSTRAINT [PrimaryKey] PRIMARY KEY, "
    "[VarLen] LONG, [VarValue] TEXT(255), [Keterangan] TEXT(255))"};

// The other three keep an index on their key column but no unique one: two
// log entries of the same second are both kept.
const db::Table kSystemID{
    "SystemID",
    "CREATE TABLE [SystemID] ([Code] TEXT(50), [Next Number] LONG)",
    {"CREATE INDEX [SystemID Code] ON [SystemID] ([Code])"}};

const db::Table kErrNumber{
    "Err Number",
    "CREATE TABLE [Err Number] ([ErrNumber] SINGLE, [ErrDescription] TEXT(255), [ErrDisplay] YESNO, "
    "[ErrDescBahasa] TEXT(255))",
    {"CREATE INDEX [Err Number ErrNumber] ON [Err Number] ([ErrNumber])"}};

// LogText is a memo: the text of a join names every joined bill.
const db::Table kSysLog{
    "SysLog",
    "CREATE TABLE [SysLog] ([TglJam] DATETIME, [Computer] TEXT(50), [UserID] TEXT(50), [LogText] MEMO)",
    {"CREATE INDEX [SysLog TglJam] ON [SysLog] ([TglJam])"}};

}  // namespace
