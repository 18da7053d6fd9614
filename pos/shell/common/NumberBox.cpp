/*
 * Checks what is typed into boxes and hands back either a value or nothing, after Refuse has told
 * the person why. Texts pass through TextRefusal, with widths taken from the table definition.
 * Rates make a round trip: ShowRate stores the exact rate and its shown text as properties of the
 * box, and TakeRate returns that rate while the text still matches, otherwise reading the text as
 * typed.
 */
#include "pos/shell/common/NumberBox.h"

#include <QLineEdit>
#include <QVariant>
#include <cstdio>

#include "core/framework/TableDef.h"
#include "platform/runtime/Characters.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Variant.h"
#include "platform/ui/CharacterLimit.h"
#include "platform/win/Dialogs.h"

namespace NumberBox {
namespace {

// The stored rate a box shows, and the text it showed it as.
constexpr const char* kShownRate = "numberBoxStoredRate";
constexpr const char* kShownText = "numberBoxStoredRateText";

}  // namespace

std::string TextRefusal(const std::string& text, const std::string& what, long width) {
    if (const auto control = rt::FirstControlCharacter(text)) {
        // Room for the four characters of a code such as 0x09 and the closing NUL.
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(*control));
        return what + " berisi karakter kontrol (" + code + "), yang tidak bisa disimpan: hapus dulu.";
    }
    const long characters = rt::CharacterCount(text);
    // A text of exactly the column's width passes; a width of 0 sets no limit.
    if (width > 0 && characters > width)
        return what + " berisi " + std::to_string(characters) + " karakter: paling banyak " + std::to_string(width) +
               " karakter.";
    return {};
}

std::optional<std::string> TakeText(QLineEdit* box, const std::string& what, long width) {
    std::string text = box->text().toStdString();
    const std::string why = TextRefusal(text, what, width);
    if (why.empty()) return text;
    Refuse(box, why);
    return std::nullopt;
}

int ColumnWidth(const tol::TableDef& def, const char* column) {
    const int i = def.indexOfColumn(column);
    return i < 0 ? 0 : def.columns[static_cast<size_t>(i)].textWidth();
}

void FitToColumns(const tol::TableDef& def, const std::vector<TextColumn>& texts) {
    for (const TextColumn& t : texts) {
        const int width = ColumnWidth(def, t.column), had = ui::CharacterLimit(t.box);
        // A limit is only ever narrowed: a box at 30 fitted to 20 and then to 50 stays at 20.
        if (width > 0 && (had == 0 || width < had)) ui::LimitCharacters(t.box, width);
    }
}

bool TextsTaken(const tol::TableDef& def, const std::vector<TextColumn>& texts) {
    // Stops at the first refusal, so the person gets one message at a time.
    for (const TextColumn& t : texts)
        if (!TakeText(t.box, t.what, ColumnWidth(def, t.column))) return false;
    return true;
}

std::string EmptyRefusal(const std::string& what) { return what + " tidak boleh kosong: isi 0 bila tidak ada."; }

void Refuse(QLineEdit* box, const std::string& why) {
    win::MsgBox(why, win::vbExclamation);
    // Without a box only the message is shown.
    if (!box) return;
    box->setFocus();
    box->selectAll();
}

std::string ExactRateText(rt::Exact stored) {
    // The name is empty because only the fact of a refusal matters here, not its wording.
    const till::Typed<rt::Exact> rate = till::StoredPercent(stored, "");
    if (!rate.Taken()) return stored.text();
    const rt::Exact hundredth = rt::Exact::fromRaw(rt::Exact::Scale / 100);
    // Stored 10 and 0.1 are both the fraction 0.1 and show as 10. Stored 0.005 stays 0.005: shown
    // as 0.5 it could not be told from the fraction one half.
    return rate.value < hundredth ? rate.value.text() : (rate.value * rt::Exact::fromInt(100)).text();
}

std::string RateText(const rt::Variant& stored) {
    try {
        return ExactRateText(rt::ExactOf(stored));
    } catch (const rt::Error&) {
        return rt::CStr(stored);  // past any rate: shown as it is, refused when read again
    }
}

void ShowRate(QLineEdit* box, const rt::Variant& stored) {
    // Dropped first, so that a value ExactOf refuses does not leave the previous rate with the
    // box.
    ForgetRate(box);
    box->setText(QString::fromStdString(RateText(stored)));
    try {
        // Kept as the raw integer, so nothing is rounded on the way back.
        box->setProperty(kShownRate, QVariant::fromValue<qlonglong>(rt::ExactOf(stored).raw));
        // Read back from the box, not from RateText, because TakeRate compares with what the box
        // really holds.
        box->setProperty(kShownText, box->text());
    } catch (const rt::Error&) {
        // No rate to keep: the text is read as typed, and refused.
    }
}

void ForgetRate(QLineEdit* box) {
    // Setting an invalid QVariant removes the property, which is what TakeRate tests for.
    box->setProperty(kShownRate, QVariant());
    box->setProperty(kShownText, QVariant());
}

std::optional<rt::Exact> TakeRate(QLineEdit* box, const std::string& what, const std::string& emptyRefusal) {
    const QVariant shown = box->property(kShownText);
    if (shown.isValid() && shown.toString() == box->text()) {
        const rt::Exact stored = rt::Exact::fromRaw(box->property(kShownRate).toLongLong());
        // Take serves only to refuse a rate out of range; its fraction is dropped. A stored 10
        // therefore comes back as 10, while a newly typed 10 comes back as 0.1.
        if (!Take(box, till::StoredPercent(stored, what))) return std::nullopt;
        return stored;
    }
    return Take(box, till::TypedPercent(box->text().toStdString(), what), emptyRefusal);
}

}  // namespace NumberBox
