#pragma once
// The till's reader of a bill header: the [Invoice] row of one bill, opened
// on the shared connection for the sale screen to read.
#include <string>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

class InvoiceEx {
public:
    // On the shared connection gAdoConnection.
    InvoiceEx() = default;
    // On a connection of the caller's.
    explicit InvoiceEx(ado::ConnectionPtr conn) : conn_(std::move(conn)) {}

    // Opens the bill's row into m_RST (static; no row when there is no such
    // bill). 0, or the error number without a report; objRs is not set.
    long Load(const std::string& p_Invoice_Number, ado::RecordsetPtr objRs = nullptr);

    ado::RecordsetPtr m_RST;

private:
    ado::ConnectionPtr conn_;
};
