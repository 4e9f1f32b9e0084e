/*
 * Keeps settings, saves and snapshots as three tables in one SQLite database. Each query method
 * prepares its own Statement on the shared connection, binds its values, steps it and copies the
 * rows out before the statement is finalized on return. A save's scalar fields have their own
 * columns, while its files and resources travel together as one BSON blob. A failed prepare or
 * step is thrown as std::runtime_error, but a lookup that finds no row gives nullopt. The
 * constructor creates the tables, so the other methods can count on them.
 */
#include "backend/BackendStore.h"

#include "hollowgate/server/Bson.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace backend {
namespace {

struct StoredFiles {
    platform::OrderedMap<std::string, platform::Bytes> files;
    platform::OrderedMap<std::string, std::uint64_t> resources;
    template <typename V>
    void Fields(V& v) {
        // These names are keys inside blobs already written, so renaming one cuts existing
        // databases off from that data.
        v("files", files);
        v("resources", resources);
    }
};

// Owns one prepared statement from construction to finalize. Bind indexes start at 1 and column
// indexes at 0, as in SQLite itself. Copying is deleted because two owners would finalize the same
// handle twice.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // SQLite keeps its own copy of the SQL, so callers may pass c_str() of a temporary string.
        // When prepare fails the handle stays null, so skipping the destructor after this throw
        // leaks no statement.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. SearchSnapshots needs
        // that: the temporary it binds is gone before its first Step.
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    Statement& Bind(int index, const platform::Bytes& bytes) {
        sqlite3_bind_blob(_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True means a row is ready to read, false that the statement has finished. An INSERT returns
    // no rows, so a single Step runs it whole.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        throw std::runtime_error(sqlite3_errmsg(_db));
    }
    std::string Text(int column) {
        // The text is fetched before its length, because sqlite3_column_bytes then reports the
        // size of that UTF-8 form. A NULL column gives a null pointer and becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                               : std::string();
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(_statement, column); }
    platform::Bytes Blob(int column) {
        // SQLite returns null for a zero-length blob as well as for NULL, so both become empty
        // Bytes. The data is copied because the pointer dies with the next step or finalize.
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement, column));
        return data != nullptr ? platform::Bytes(data, data + sqlite3_column_bytes(_statement, column))
                               : platform::Bytes{};
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// ReadSave reads these columns by position, so a change of order here must be made there too.
constexpr const char* SaveColumns = "id, profile, device_id, social_id, progress, version, save_counter, files";

StoredSave ReadSave(Statement& row) {
    StoredSave stored;
    stored.save._id = *Hollowgate::Guid::ParseStandard(row.Text(0));
    stored.profile = row.Text(1);
    // PutSave writes a fallback text for an unset device or social id, so these optionals come
    // back set after a round trip.
    stored.save.device_id = row.Text(2);
    stored.save.social_id = row.Text(3);
    stored.save.progress = row.Int(4);
    stored.save.version = static_cast<std::uint32_t>(row.Int(5));
    stored.save.save_counter = row.Int(6);
    auto files = Hollowgate::DeserializeBson<StoredFiles>(row.Blob(7));
    stored.save.files = files.files;
    stored.save.resources = files.resources;
    return stored;
}

// The three snapshot SELECTs must list id, name, comment, data and timestamp in this order, which
// is also the member order the brace initializer relies on.
Snapshot ReadSnapshot(Statement& row) {
    return Snapshot{row.Blob(0), row.Text(1), row.Text(2), row.Blob(3), row.Int(4)};
}

}  // namespace

struct BackendStore::Impl {
    sqlite3* db = nullptr;
};

BackendStore::BackendStore(const std::string& file) : _impl(std::make_unique<Impl>()) {
    // Opening creates a missing file, so there is one for the permissions call below to restrict.
    // An in-memory database has no file and skips it.
    if (sqlite3_open(file.c_str(), &_impl->db) != SQLITE_OK) throw std::runtime_error("cannot open " + file);
    // The database holds the signing key and players' saves: for its owner's eyes only.
    if (file != ":memory:")
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // IF NOT EXISTS lets the script run on every start, but it also means a column added here does
    // not reach a table that already exists.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS saves (id TEXT PRIMARY KEY, profile TEXT NOT NULL, device_id TEXT, social_id TEXT,"
        " progress INTEGER, version INTEGER, save_counter INTEGER, files BLOB, updated INTEGER);"
        "CREATE TABLE IF NOT EXISTS snapshots (id BLOB PRIMARY KEY, name TEXT, comment TEXT, data BLOB, timestamp "
        "INTEGER);";
    char* error = nullptr;
    if (sqlite3_exec(_impl->db, schema, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied first because sqlite3_free releases the buffer it points to.
        std::string message = error != nullptr ? error : "schema";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// sqlite3_close refuses while statements are still open; here each Statement is local to a method
// and already finalized.
BackendStore::~BackendStore() { sqlite3_close(_impl->db); }

std::optional<std::string> BackendStore::Setting(const std::string& key) {
    Statement s(_impl->db, "SELECT value FROM settings WHERE key = ?1");
    s.Bind(1, key);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void BackendStore::SetSetting(const std::string& key, const std::string& value) {
    Statement s(
        _impl->db,
        "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    s.Bind(1, key).Bind(2, value).Step();
}

std::optional<StoredSave> BackendStore::SaveById(const std::string& id) {
    Statement s(_impl->db, (std::string("SELECT ") + SaveColumns + " FROM saves WHERE id = ?1").c_str());
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadSave(s);
}

// The updated column counts whole seconds, so two saves can tie; rowid then puts the row inserted
// later first.
std::optional<StoredSave> BackendStore::LatestSaveOfProfile(const std::string& profile) {
    Statement s(_impl->db, (std::string("SELECT ") + SaveColumns +
                            " FROM saves WHERE profile = ?1 ORDER BY updated DESC, rowid DESC LIMIT 1")
                               .c_str());
    s.Bind(1, profile);
    if (!s.Step()) return std::nullopt;
    return ReadSave(s);
}

std::optional<StoredSave> BackendStore::LatestSaveOfSocial(const std::string& socialId) {
    Statement s(_impl->db, (std::string("SELECT ") + SaveColumns +
                            " FROM saves WHERE social_id = ?1 ORDER BY updated DESC, rowid DESC LIMIT 1")
                               .c_str());
    s.Bind(1, socialId);
    if (!s.Step()) return std::nullopt;
    return ReadSave(s);
}

void BackendStore::PutSave(const StoredSave& stored) {
    StoredFiles files{stored.save.files.value_or(platform::OrderedMap<std::string, platform::Bytes>{}),
                      stored.save.resources};
    // The id decides between inserting and overwriting. Both paths refresh updated from SQLite's
    // clock, which is what the latest-save queries sort by.
    Statement s(_impl->db,
                "INSERT INTO saves (id, profile, device_id, social_id, progress, version, save_counter, files, updated)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, strftime('%s','now'))"
                " ON CONFLICT(id) DO UPDATE SET profile = excluded.profile, device_id = excluded.device_id,"
                " social_id = excluded.social_id, progress = excluded.progress, version = excluded.version,"
                " save_counter = excluded.save_counter, files = excluded.files, updated = excluded.updated");
    s.Bind(1, stored.save._id.ToStandardString())
        .Bind(2, stored.profile)
        .Bind(3, stored.save.device_id.value_or(""))
        .Bind(4, stored.save.social_id.value_or(""))
        .Bind(5, stored.save.progress)
        .Bind(6, static_cast<std::int64_t>(stored.save.version))
        .Bind(7, stored.save.save_counter)
        .Bind(8, Hollowgate::SerializeBson(files))
        .Step();
}

// Unlike PutSave this is a plain INSERT: an id already present breaks the primary key and Step
// throws.
void BackendStore::PutSnapshot(const Snapshot& snapshot) {
    Statement s(_impl->db, "INSERT INTO snapshots (id, name, comment, data, timestamp) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, snapshot.id)
        .Bind(2, snapshot.name)
        .Bind(3, snapshot.comment)
        .Bind(4, snapshot.data)
        .Bind(5, snapshot.timestampMs)
        .Step();
}

std::optional<Snapshot> BackendStore::SnapshotById(const platform::Bytes& id) {
    Statement s(_impl->db, "SELECT id, name, comment, data, timestamp FROM snapshots WHERE id = ?1");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    return ReadSnapshot(s);
}

std::vector<Snapshot> BackendStore::LatestSnapshots(int count) {
    Statement s(
        _impl->db,
        "SELECT id, name, comment, data, timestamp FROM snapshots ORDER BY timestamp DESC, rowid DESC LIMIT ?1");
    // SQLite reads a negative LIMIT as no limit, and zero gives an empty list.
    s.Bind(1, static_cast<std::int64_t>(count));
    std::vector<Snapshot> out;
    while (s.Step()) out.push_back(ReadSnapshot(s));
    return out;
}

std::vector<Snapshot> BackendStore::SearchSnapshots(const std::string& pattern) {
    // The pattern is matched as plain text: LIKE's wildcards in it are escaped.
    std::string escaped;
    for (char c : pattern) {
        // The backslash must be escaped too, since it is the escape character itself: 5%_a becomes
        // 5\%\_a.
        if (c == '%' || c == '_' || c == '\\') escaped.push_back('\\');
        escaped.push_back(c);
    }
    Statement s(_impl->db, "SELECT id, name, comment, data, timestamp FROM snapshots WHERE name LIKE ?1 ESCAPE '\\' OR "
                           "comment LIKE ?1 ESCAPE '\\'"
                           " ORDER BY timestamp DESC, rowid DESC LIMIT 100");
    // The outer wildcards let the text match anywhere in a name or comment; one bind fills both
    // uses of ?1.
    s.Bind(1, "%" + escaped + "%");
    std::vector<Snapshot> out;
    while (s.Step()) out.push_back(ReadSnapshot(s));
    return out;
}

}  // namespace backend
