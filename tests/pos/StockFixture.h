#pragma once
// The back-office stock windows' tests: a till database lent to the library
// as well, and a few items and categories.
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "core/framework/SharedConnection.h"
#include "core/items/Inventory.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FormKit.h"
#include "tests/pos/DatabaseFixture.h"
#include "tests/support/StateWait.h"

class StockFixture : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        tol::gobjConnection.replace(gAdoConnection);
        gUserID = "ADMIN";
        gCurrentGudang = "G1";
    }
    void TearDown() override {
        tol::gobjConnection.replace(ado::Connection::Create());
        DatabaseFixture::TearDown();
    }

    void AddCategory(const std::string& kode, const std::string& name) {
        Exec("INSERT INTO [Inventory Categories] ([Kode], [Category]) VALUES ('" + kode + "', '" + name + "')");
    }
    void AddItem(const std::string& code, const std::string& desc, double cost, double retail, double stock = 0,
                 const std::string& category = "") {
        Exec(
            "INSERT INTO [Inventory] ([Item Number], [Description], [Cost], [Retail], [Quantity in Stock], "
            "[Category], [qty_awal]) VALUES ('" +
            code + "', '" + desc + "', " + std::to_string(cost) + ", " + std::to_string(retail) + ", " +
            std::to_string(stock) + ", '" + category + "', 0)");
    }
    rt::Variant Value(const std::string& sql) {
        ado::RecordsetPtr rs = gAdoConnection->Execute(sql);
        rt::Variant v = rs->EOF_() ? rt::Variant() : rs->Fields(0L).Value();
        rs->Close();
        return v;
    }
    long Count(const std::string& from) { return rt::CLng(Value("SELECT COUNT(*) FROM " + from)); }

    // Shows a window as the active one, so that the focus moves as a person sees it.
    static void Show(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, testsupport::kStateWaitMs));
    }
    // Types into a grid cell as a person does: its editor opens, takes the
    // keys, and Enter stores the text.
    static void TypeCell(QTableWidget* dg, int row, int col, const char* text) {
        QCoreApplication::processEvents();
        dg->setCurrentCell(row, col);
        dg->edit(dg->model()->index(row, col));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : dg->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_TRUE(editor) << "no editor for the cell";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static std::string Cell(QTableWidget* dg, int r, int c) {
        return dg->item(r, c) ? dg->item(r, c)->text().toStdString() : std::string();
    }
};
