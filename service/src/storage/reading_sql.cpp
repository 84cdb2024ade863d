#include "storage/reading_sql.hpp"

#include "domain/query.hpp"

namespace tessarine::service {

std::string slotColumns(std::string_view type)
{
    std::string sql;
    for (auto key : kSlotKeys) {
        sql += ", ";
        sql += key;
        sql += type;
    }
    return sql;
}

std::string readingUpsertSql(const std::function<std::string(int)> &parameter,
                             std::string_view nextSeq)
{
    std::string columns = "owner, idd, private_key, folder";
    std::string params = parameter(1);
    for (int n = 2; n <= 4; ++n) {
        params += ", " + parameter(n);
    }
    std::string updates = "seq = " + std::string(nextSeq) + ", folder = excluded.folder";
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string key(kSlotKeys[static_cast<std::size_t>(i)]);
        columns += ", " + key;
        params += ", " + parameter(i + 5);
        updates += ", " + key + " = excluded." + key;
    }
    columns += ", onde, saved_at";
    params += ", " + parameter(kSlotCount + 5) + ", " + parameter(kSlotCount + 6);
    updates += ", onde = excluded.onde, saved_at = excluded.saved_at";
    // A reload takes the next seq, so the listing shows it as the newest,
    // and keeps its private key, so a link already given out still opens it.
    return "INSERT INTO readings (" + columns + ") VALUES (" + params +
           ") ON CONFLICT (owner, idd) DO UPDATE SET " + updates + " RETURNING private_key";
}

} // namespace tessarine::service
