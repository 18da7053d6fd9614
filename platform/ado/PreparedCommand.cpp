/*
 * Runs one prepared statement again and again on a borrowed connection: the constructor has the
 * provider prepare the text, and Execute and Open hand new values to the statement it gave back,
 * each of them first requiring the connection to be open.
 */
#include "platform/ado/PreparedCommand.h"

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Provider.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RecordsetImpl.h"

namespace ado {

PreparedCommand::PreparedCommand(Connection& conn, const std::string& commandText,
                                 std::vector<std::string> parameterNames)
    : conn_(conn), text_(commandText) {
    conn_.d->guarded([&] {
        conn_.d->requireOpen();
        Command c;
        c.text = commandText;
        c.parameterNames = &parameterNames;
        statement_ = conn_.d->provider->prepare(c);
    });
}

PreparedCommand::~PreparedCommand() = default;

long PreparedCommand::Execute(const std::vector<rt::Variant>& values) {
    return conn_.d->guarded([&] {
        conn_.d->requireOpen();
        return statement_->run(values);
    });
}

RecordsetPtr PreparedCommand::Open(const std::vector<rt::Variant>& values) {
    return conn_.d->guarded([&] {
        conn_.d->requireOpen();
        std::unique_ptr<Cursor> cursor = statement_->open(values);
        RecordsetPtr rs = Recordset::Create();
        // The recordset takes over the cursor and shares ownership of the connection, so the
        // connection must itself be held by a shared pointer.
        rs->d->attach(std::static_pointer_cast<Connection>(conn_.shared_from_this()), text_, std::move(cursor));
        return rs;
    });
}

}  // namespace ado
