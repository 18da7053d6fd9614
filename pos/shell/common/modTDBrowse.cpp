#include "pos/shell/common/modTDBrowse.h"

#include <QPointer>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Strings.h"
#include "pos/shell/common/frmTDBrowseChild.h"
#include "pos/shell/startup/modError.h"

namespace modTDBrowse {

namespace {

// The column list: read in steps of five fields up to the second-to-last
// field (the text after the final "|" ends it); three fields or fewer set
// no columns. A column's fields: name, width (twips), shown (1/0), pick
// button (1/0), and the pick list's statement, or for a column without pick
// list "price" (it holds a price) or "rate" (it holds a rate).
void ApplyColumns(frmTDBrowseChild& w, const std::string& columnSpec) {
    const std::vector<std::string> parts = rt::Split(columnSpec, "|");
    if (parts.size() <= 3) return;
    for (size_t k = 0; k + 1 < parts.size(); k += 5) {
        auto part = [&](size_t i) { return k + i < parts.size() ? parts[k + i] : std::string(); };
        const std::string& name = parts[k];
        w.SetColumnWidth(name, static_cast<int>(rt::Val(part(1))));
        w.SetColumnVisible(name, rt::Val(part(2)) != 0);
        const bool pick = rt::CBool(rt::Variant(part(3)));  // raises for a text that is no Boolean
        w.SetColumnButton(name, pick);
        if (pick)
            w.ColLov.Add(part(4), name);
        else if (rt::LCase(part(4)) == "price")
            w.SetColumnPrice(name);
        else if (rt::LCase(part(4)) == "rate")
            w.SetColumnRate(name);
    }
}

}  // namespace

void QueryBrowseEdit(const rt::Variant& sql, const std::string& keyField, const std::string& keyValue,
                     const std::string& caption, bool modal, long width, QWidget* editForm, bool allowDelete,
                     bool allowAddNew, bool allowUpdate, QObject* /*reserved*/, const std::string& columnSpec) {
    const std::string statement = sql.isNull() || sql.isEmpty() ? std::string() : rt::CStr(sql);
    if (statement.empty()) return;
    frmTDBrowseChild* w = frmTDBrowseChild::Shared();
    try {
        w->setWindowTitle(QString::fromStdString(caption.empty() ? statement : caption));
        if (width > 0 && !w->isMaximized()) w->resize(static_cast<int>(width / 15), w->height());
        w->m_KeyField = keyField;
        w->m_KeyValue = keyValue;
        w->OpenQuery(statement);
        w->ColLov.Clear();
        if (!columnSpec.empty()) ApplyColumns(*w, columnSpec);
        w->SetPermissions(allowDelete, allowAddNew, allowUpdate);
        if (editForm) w->setChildForm(editForm);
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, "QueryBrowseEdit", rt::Variant());
        if (!w->isVisible()) delete w;
        return;
    }
    if (w->isVisible()) return;
    if (!modal) {
        w->show();
        return;
    }
    QPointer<frmTDBrowseChild> shown(w);
    shown->exec();
    if (shown) shown->close();  // closed by Esc: let go of its rows as the close button does
}

}  // namespace modTDBrowse
