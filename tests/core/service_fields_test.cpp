// Setting a field by name on the service records: the columns spelled in
// lower case ("model", "tanggal", "id", "description") take that spelling,
// and their property names set nothing.
#include "core/service/service_job_sparepart.h"
#include "core/service/service_jobs.h"
#include "core/service/service_order.h"
#include "tests/core/SetByNameCases.h"

namespace {

TEST(ServiceFields, SetDataByNameTakesTheColumnsSpelling) {
    const tol::TableDef& order = tol::service_order::Def();
    const tol::TableDef& job = tol::service_jobs::Def();
    const tol::TableDef& part = tol::service_job_sparepart::Def();
    fwtest::ExpectSetByName({
        {order, "model", "model"},
        {order, "Model", nullptr},
        {order, "tanggal", "tanggal"},
        {order, "Tanggal", nullptr},
        {order, "tanggal_beli", "tanggal_beli"},
        {job, "id", "id"},
        {job, "ID", nullptr},
        {job, "job_id", "job_id"},
        {part, "id", "id"},
        {part, "ID", nullptr},
        {part, "description", "description"},
        {part, "Description", nullptr},
    });
}

}  // namespace
