// The till's lookup of a stock document by its number.
#include "pos/till/screen/TillBrowse.h"

#include "tests/pos/ReportFixture.h"

namespace {

using TillBrowse::Document;

// Stores one issue document whose number contains a quote, then answers the lookup's question from
// a queue and checks the result, the number handed back and the boxes shown.
class DocumentLookupTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // The doubled quote is SQL's escape: the stored number is ETC-O'1.
        Exec(
            "INSERT INTO [Inventory Products] ([Shipment ID],[Item Number],[Quantity Received],[receipt_type]) "
            "VALUES ('ETC-O''1','A01',-2,'ETC')");
    }
};

TEST_F(DocumentLookupTest, FindsADocumentByItsNumberQuoteAndAll) {
    rec_->QueueInput("ETC-O'1");
    std::string number;
    EXPECT_TRUE(TillBrowse::AskDocument(Document::Issue, number));
    EXPECT_EQ(number, "ETC-O'1");
    // One box means the question alone, so Last() below is that question.
    ASSERT_EQ(rec_->Count(), 1u);
    EXPECT_EQ(rec_->Last().prompt, "Masukan nomor pengeluaran barang");
}

TEST_F(DocumentLookupTest, AnUnknownNumberIsSaidAndAnEmptyOneEndsQuietly) {
    struct Case {
        Document kind;
        const char* answer;
        const char* message;  // null: no message after the question
    };
    // Unless its quotes are escaped, the second answer closes the SQL literal and its 1=1 matches
    // any row.
    const Case cases[] = {
        {Document::Issue, "ETC-O-9", "Tidak ada nomor bukti pengeluaran tersebut "},
        {Document::Receipt, "' or 1=1 or '", "Tidak ada nomor bukti penerimaan tersebut "},
        {Document::Receipt, "", nullptr},
    };
    for (const Case& c : cases) {
        rec_->Clear();
        rec_->QueueInput(c.answer);
        std::string number;
        EXPECT_FALSE(TillBrowse::AskDocument(c.kind, number)) << c.answer;
        // The question counts as a box too: 2 with a message, 1 without.
        ASSERT_EQ(rec_->Count(), c.message ? 2u : 1u) << c.answer;
        if (!c.message) continue;
        EXPECT_EQ(rec_->Last().prompt, c.message);
        EXPECT_EQ(rec_->Last().icon(), win::vbExclamation);
    }
}

}  // namespace
