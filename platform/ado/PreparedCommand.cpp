#include "platform/ado/PreparedCommand.h"

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Provider.h"

namespace ado {

PreparedCommand::PreparedCommand(Connection& conn, const std::string& commandText,
                                 std::vector<std::string> parameterNames)
    : conn_(conn) {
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

}  // namespace ado
