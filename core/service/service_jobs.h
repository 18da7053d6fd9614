#pragma once
// service_jobs: one job done on a service order, a row of [service_jobs]
// keyed by the number [id]: the job's own code, the service number it
// belongs to, the technician, the warranty and finished flags, the labour
// charge, the problem and the work done, other costs and the total of the
// spare parts. A job is tied to its order and its parts by those values
// alone; nothing adds up the parts. The key column is spelled "id", and
// setting a field by name takes that spelling; "ID" sets nothing.
#include "core/framework/TableRecord.h"

namespace tol {

#define SERVICE_JOBS_COLUMNS(X)               \
    X("id", ID, Long)                         \
    X("job_id", job_id, Text)                 \
    X("service_number", service_number, Text) \
    X("teknisi", teknisi, Text)               \
    X("garansi", garansi, Boolean)            \
    X("job_finish", job_finish, Boolean)      \
    X("ongkos_kerja", ongkos_kerja, Currency) \
    X("masalah", masalah, Text, memo)         \
    X("pekerjaan", pekerjaan, Text, memo)     \
    X("biaya_lain", biaya_lain, Currency)     \
    X("total_amt_part", total_amt_part, Currency)

class service_jobsList;
class TOL_API service_jobs : public TableRecord {
    TOL_RECORD(service_jobs, SERVICE_JOBS_COLUMNS)
};
TOL_LIST(service_jobs, SERVICE_JOBS_COLUMNS)

}  // namespace tol
