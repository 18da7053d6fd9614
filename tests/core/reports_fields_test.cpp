// The report tables' field spellings: the scratch grid's list Add takes its 33
// cells in column order, and a design line's number is set by name as "id".
#include "core/reports/sysReportDesign.h"
#include "core/reports/sys_Grid.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::sys_Grid;
using tol::sys_GridList;
using tol::sysReportDesign;

using ReportsFields = fwtest::FrameworkDb;

// Passes a different value in nearly every cell, so two arguments in the wrong order would land in
// the wrong column and fail. It needs no database, as nothing is loaded or saved.
TEST(ReportsFieldsNoDb, TheGridListsAddTakesItsCellsInColumnOrder) {
    sys_GridList list;
    const rt::DateTime d0 = rt::DateTime::fromParts(2026, 1, 1);
    auto day = [&](int n) { return rt::DateTime(d0.serial + n); };
    // The cells are 3 leading ones, 5 texts, 20 numbers and 5 dates, 33 in all. The final ":7" is
    // the list key and not a cell.
    auto row = list.Add(7, "A1", "2026-01-01 08:00", "s1", "s2", "s3", "s4", "s5",              //
                        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,  //
                        day(1), day(2), day(3), day(4), day(5), ":7");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsNew());
    EXPECT_TRUE(row->IsDirty());
    EXPECT_EQ(list.Item(":7"), row);
    EXPECT_EQ(row->SelectionIndex(), 7);
    EXPECT_EQ(row->ID(), "A1");
    EXPECT_EQ(row->Date_Time(), "2026-01-01 08:00");
    // Stepping from the first column's index works only while the columns of one group stay next
    // to each other in the definition.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(row->Value(sys_Grid::col_ColStr1 + i - 1) == rt::Variant("s" + std::to_string(i)));
    // CDbl brings the cell to a Double, so the check is on its value and not on its numeric type.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(rt::CDbl(row->Value(sys_Grid::col_ColNum1 + i - 1)), i);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(row->Value(sys_Grid::col_ColDate1 + i - 1).asDate(), day(i));

    // The stamp is set by its name but read by neither number nor name.
    EXPECT_EQ(list.GetFieldName(3), "Date_Time");
    // The cell does hold text, as checked above, yet reading it by field number gives Empty and
    // raises no error.
    EXPECT_TRUE(list.GetData(3, 1).isEmpty());
    row->SetDataByName("Date_Time", rt::Variant("kemarin"));
    EXPECT_EQ(row->Date_Time(), "kemarin");
    EXPECT_TRUE(row->GetDataByName("Date_Time").isEmpty());
}

TEST_F(ReportsFields, ADesignLinesNumberIsSetByNameAsId) {
    struct Case {
        const char* name;
        bool sets;
    };
    // Names must match exactly: "ID" fails on case and "Report Group" on its space. Both are
    // ignored without an error.
    for (const Case& c :
         {Case{"id", true}, Case{"ID", false}, Case{"ReportGroup", true}, Case{"Report Group", false}}) {
        sysReportDesign line;
        line.SetDataByName(c.name, rt::Variant("5"));
        EXPECT_EQ(line.IsDirty(), c.sets) << c.name;
    }
    sysReportDesign line;
    line.setReportGroup("NERACA");
    line.SetDataByName("id", rt::Variant("5"));
    // The text "5" was converted on setting, so the property holds the number 5 and reading by
    // name gives a Long, not text.
    EXPECT_EQ(line.ID(), 5);
    EXPECT_EQ(line.GetFieldName(12), "id");
    EXPECT_TRUE(line.GetDataByName("id") == rt::Variant(int32_t(5)));
    ASSERT_TRUE(line.Save());
    // Reads the column with a direct query, so the saved number is checked without going through
    // the class again.
    EXPECT_EQ(rt::CLng(Scalar("SELECT [id] FROM [sysReportDesign]")), 5);
}

}  // namespace
