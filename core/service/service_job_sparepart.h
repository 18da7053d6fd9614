#pragma once
// service_job_sparepart: one spare part used on a service job, a row of
// [service_job_sparepart] keyed by the number [id]: the job it belongs to,
// the quantity, item number, description, price and total, stored as given
// (the total is not worked out). The columns are spelled in lower case, and
// setting a field by name takes those spellings: "id" and "description"
// reach ID and Description, "ID" and "Description" set nothing.
#include "core/framework/TableRecord.h"

namespace tol {

#define SERVICE_JOB_SPAREPART_COLUMNS(X) \
    X("id", ID, Long)                    \
    X("job_id", job_id, Text)            \
    X("qty", qty, Single)                \
    X("item_number", item_number, Text)  \
    X("description", Description, Text)  \
    X("harga", harga, Currency)          \
    X("total", total, Currency)

class service_job_sparepartList;
class TOL_API service_job_sparepart : public TableRecord {
    TOL_RECORD(service_job_sparepart, SERVICE_JOB_SPAREPART_COLUMNS)
};
TOL_LIST(service_job_sparepart, SERVICE_JOB_SPAREPART_COLUMNS)

}  // namespace tol
