/*
 * Opens one bill's header row as a static recordset in m_RST, and hands a failure, a missing
 * connection included, back as an error number instead of an exception.
 */
#include "pos/till/store/InvoiceEx.h"

#include "core/framework/SharedConnection.h"
#include "core/framework/SqlQuote.h"
#include "platform/runtime/Error.h"
#include "pos/shell/startup/modGlobal.h"

long InvoiceEx::Load(const std::string& p_Invoice_Number, ado::RecordsetPtr) {
    try {
        const ado::ConnectionPtr& conn = conn_ ? conn_ : gAdoConnection;
        if (!conn) throw rt::Error(3704, "Operation is not allowed when the object is closed.", "InvoiceEx");
        // Replaced before the open, so a failed open does not leave the earlier bill's rows here.
        m_RST = ado::Recordset::Create();
        m_RST->Open("select * from Invoice where [Invoice Number]=" + tol::SqlQuote(p_Invoice_Number), conn,
                    ado::adOpenStatic, ado::adLockOptimistic);
        return 0;
    } catch (const std::exception& e) {
        return tol::ErrNumberOf(e);
    }
}
