#include "platform/store/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/runtime/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks a file as ours in the SQLite header ("VTLP"), with the layout version beside it.
constexpr int kApplicationId = 0x56544C50;
constexpr int kSchemaVersion = 1;
// How long a write waits for another process holding the lock (a second copy of the game)
// before it fails; short, because a write happens inside a frame.
constexpr int kBusyTimeoutMs = 250;
// What a damaged file is copied to before its readable rows are read.
constexpr const char* kPreferenceCopyName = "prefs-copy.sqlite3";

// The type tag is stored beside each value so that a value of the wrong type is detected on
// read rather than silently converted.
constexpr const char* kCreateTable = R"sql(
CREATE TABLE prefs (
  key TEXT PRIMARY KEY NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('int', 'string')),
  value NOT NULL CHECK ((kind = 'int' AND typeof(value) = 'integer') OR
                        (kind = 'string' AND typeof(value) = 'text'))
) WITHOUT ROWID;
)sql";

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

OpenedDatabase Failure(sqlite3* db, int code, std::string_view doing) {
  return {nullptr, IsDamage(code),
          fmt::format("{}: {}", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

OpenedDatabase Damaged(std::string reason) {
  return {nullptr, true, std::move(reason)};
}

// Runs one statement and keeps the first column of its first row (empty when no row).
int QueryText(sqlite3* db, const char* sql, std::string& text) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const SqliteStatement statement(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  text.clear();
  if (code == SQLITE_ROW) {
    if (const unsigned char* value = sqlite3_column_text(raw, 0)) {
      text.assign(reinterpret_cast<const char*>(value));
    }
    return SQLITE_OK;
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int Prepare(sqlite3* db, const char* sql, SqliteStatement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  return code;
}

// A file that is neither empty nor starts with SQLite's magic is not handed to SQLite at all,
// so nothing touches it (or a -wal beside it) before it is moved aside.
std::optional<OpenedDatabase> CheckHeader(const fs::path& file) {
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  std::error_code error;
  if (!fs::exists(file, error) || fs::file_size(file, error) == 0 || error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return OpenedDatabase{nullptr, false, "cannot read the file"};
  char header[16] = {};
  in.read(header, sizeof header);
  if (std::string_view(header, static_cast<std::size_t>(in.gcount())) != kMagic) {
    return Damaged("not a database (no SQLite header)");
  }
  return std::nullopt;
}

// Read-only checks of an existing file: nothing is written until the file is known to be ours.
std::optional<OpenedDatabase> CheckIntegrity(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) {
    return OpenedDatabase{nullptr, false, "the file is read-only"};
  }
  // A row whose value does not match its type tag breaks a CHECK of the table, but the file
  // itself is sound: such rows are reported one by one and read as their defaults, so the check
  // of the file leaves the CHECKs out.
  std::string text, ignored;
  if (const int code = QueryText(db, "PRAGMA ignore_check_constraints = ON", ignored);
      code != SQLITE_OK) {
    return Failure(db, code, "integrity check");
  }
  std::optional<OpenedDatabase> failure;
  if (const int code = QueryText(db, "PRAGMA integrity_check", text); code != SQLITE_OK) {
    failure = Failure(db, code, "integrity check");  // before the next statement clears it
  } else if (text != "ok") {
    failure = Damaged("integrity check: " + text);
  }
  QueryText(db, "PRAGMA ignore_check_constraints = OFF", ignored);
  return failure;
}

// Checks that an existing database is ours, or creates the table in a new one.
std::optional<OpenedDatabase> CheckSchema(sqlite3* db) {
  std::string application, version, objects;
  for (auto [sql, text] : {std::pair{"PRAGMA application_id", &application},
                           std::pair{"PRAGMA user_version", &version},
                           std::pair{"SELECT count(*) FROM sqlite_master", &objects}}) {
    if (const int code = QueryText(db, sql, *text); code != SQLITE_OK) {
      return Failure(db, code, "cannot read the layout");
    }
  }
  if (application == "0" && version == "0" && objects == "0") {
    // Only constants go into this text.
    const std::string create = fmt::format(
        "BEGIN IMMEDIATE; {} PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT;",
        kCreateTable, kApplicationId, kSchemaVersion);
    if (const int code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
      OpenedDatabase failure = Failure(db, code, "cannot create the table");
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return failure;
    }
    return std::nullopt;
  }
  if (application != std::to_string(kApplicationId)) {
    return Damaged("not a preference file of this game");
  }
  if (version != std::to_string(kSchemaVersion)) {
    return Damaged(
        fmt::format("unknown layout version {} (this game uses {})", version, kSchemaVersion));
  }
  return std::nullopt;
}

std::optional<OpenedDatabase> PrepareStatements(PreferenceDatabase& database) {
  sqlite3* db = database.db.get();
  const std::pair<const char*, SqliteStatement*> statements[] = {
      {"SELECT kind, value FROM prefs WHERE key = ?1", &database.select},
      {"INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &database.upsert},
      {"DELETE FROM prefs WHERE key = ?1", &database.erase},
  };
  for (const auto& [sql, statement] : statements) {
    if (const int code = Prepare(db, sql, *statement); code != SQLITE_OK) {
      // Our id over a table we cannot use: a foreign or hand-edited layout.
      if ((code & 0xff) == SQLITE_ERROR) {
        return Damaged(fmt::format("unexpected table layout: {}", sqlite3_errmsg(db)));
      }
      return Failure(db, code, "cannot prepare");
    }
  }
  return std::nullopt;
}

// Durability: WAL with synchronous=FULL makes every commit wait until the log is fsynced. A
// killed process alone would lose nothing even with NORMAL (the log already sits in the OS),
// but a phone also loses power, and then only a synced log keeps what we reported as saved.
// The cost is one fsync per write, and the game writes a few keys per level.
std::optional<OpenedDatabase> MakeDurable(sqlite3* db) {
  std::string mode;
  if (const int code = QueryText(db, "PRAGMA journal_mode = WAL", mode); code != SQLITE_OK) {
    return Failure(db, code, "cannot switch to write-ahead logging");
  }
  if (mode != "wal") log::Warning("preference file: journal mode is {}, not wal", mode);
  std::string ignored;
  if (const int code = QueryText(db, "PRAGMA synchronous = FULL", ignored); code != SQLITE_OK) {
    return Failure(db, code, "cannot set durable writes");
  }
  return std::nullopt;
}

OpenedDatabase Connect(const std::string& target, int extraFlags, bool isFile) {
  auto database = std::make_unique<PreferenceDatabase>();
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(
      target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | extraFlags, nullptr);
  database->db.reset(db);
  if (code != SQLITE_OK) return Failure(db, code, "cannot open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Closing must not checkpoint a file that turns out to be damaged: its log stays as it was.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  if (isFile) {
    if (auto failure = CheckIntegrity(db)) return std::move(*failure);
  }
  if (auto failure = CheckSchema(db)) return std::move(*failure);
  if (auto failure = PrepareStatements(*database)) return std::move(*failure);
  if (isFile) {
    if (auto failure = MakeDurable(db)) return std::move(*failure);
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {std::move(database), false, {}};
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

OpenedDatabase OpenPreferenceFile(const fs::path& file) {
  if (auto failure = CheckHeader(file)) return std::move(*failure);
  return Connect(file.string(), 0, true);
}

OpenedDatabase OpenPreferenceMemory() {
  return Connect(":memory:", SQLITE_OPEN_MEMORY, false);
}

namespace {

// A folder of its own under the system's temporary folder, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "vantrel-salvage-XXXXXX").string();
    if (!error && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<PreferenceRow> ReadRows(sqlite3* db) {
  std::vector<PreferenceRow> rows;
  std::string application, version;
  if (QueryText(db, "PRAGMA application_id", application) != SQLITE_OK ||
      QueryText(db, "PRAGMA user_version", version) != SQLITE_OK ||
      application != std::to_string(kApplicationId) || version != std::to_string(kSchemaVersion)) {
    return rows;
  }
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
  const SqliteStatement select(raw);
  while (raw && sqlite3_step(raw) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    if (!key || !kind) continue;
    PreferenceRow row{std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0))), 0};
    const int type = sqlite3_column_type(raw, 2);
    const std::string_view tag = kind;
    if (tag == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 number = sqlite3_column_int64(raw, 2);
      if (number < INT32_MIN || number > INT32_MAX) continue;
      row.value = static_cast<std::int32_t>(number);
    } else if (tag == "string" && type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
      row.value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, 2)));
    } else {
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::vector<PreferenceRow> ReadReadableRows(const fs::path& file) {
  const ScratchFolder scratch;
  if (scratch.path().empty()) return {};
  const fs::path copy = scratch.path() / kPreferenceCopyName;
  for (const char* suffix : {"", "-wal"}) {
    std::error_code error;
    const fs::path from = file.string() + suffix;
    if (!fs::exists(from, error)) continue;
    fs::copy_file(from, copy.string() + suffix, error);
    if (error) return {};
  }
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(copy.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, SqliteCloser> db(raw);
  if (code != SQLITE_OK) return {};
  // The copy is only read. A damaged file's schema may not load as it stands (a table reaching
  // past the end of a truncated file), and writable_schema lets what is left of it be read;
  // nothing in the schema is trusted to run.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  std::string ignored;
  QueryText(raw, "PRAGMA writable_schema = ON", ignored);
  return ReadRows(raw);
}

std::vector<PreferenceRow> ReadRowsInUse(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, SqliteCloser> db(raw);
  if (code != SQLITE_OK) return {};
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return ReadRows(raw);
}

bool IsSoundWithoutLog(const fs::path& file) {
  const ScratchFolder scratch;
  if (scratch.path().empty()) return false;
  const fs::path copy = scratch.path() / kPreferenceCopyName;
  std::error_code error;
  fs::copy_file(file, copy, error);
  if (error) return false;
  const OpenedDatabase opened = OpenPreferenceFile(copy);
  return opened.database != nullptr;
}

FolderLock::FolderLock(const fs::path& dir) {
  const int fd = open((dir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return;
  }
  heldElsewhere_ = errno == EWOULDBLOCK;
  close(fd);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);  // closing lets the lock go
}

namespace {

// <file>.corrupt-<UTC time>, with -n added until no name that it and the suffixes make is taken.
std::string FreeAsideName(const fs::path& file, std::initializer_list<const char*> suffixes) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::string aside = base;
  for (int n = 2;; ++n) {
    bool taken = false;
    for (const char* suffix : suffixes) {
      std::error_code error;
      taken = taken || fs::exists(aside + suffix, error) || error;
    }
    if (!taken) return aside;
    aside = fmt::format("{}-{}", base, n);
  }
}

}  // namespace

Result<fs::path> MoveLogAside(const fs::path& file) {
  const std::string aside = FreeAsideName(file, {"-wal", "-shm"});
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path from = file.string() + suffix;
    std::error_code error;
    if (!fs::exists(from, error)) continue;
    fs::rename(from, aside + suffix, error);
    if (error) {
      return Result<fs::path>::Fail(fmt::format("cannot rename {} to {}: {}", from.string(),
                                                aside + suffix, error.message()));
    }
  }
  return Result<fs::path>::Ok(aside + "-wal");
}

Result<fs::path> MoveDamagedFileAside(const fs::path& file) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm", ""};
  const std::string aside = FreeAsideName(file, {"-wal", "-shm", ""});
  // The log files go first: a stale -wal left beside a new database would be replayed into it.
  for (const char* suffix : kCompanions) {
    const fs::path from = file.string() + suffix;
    std::error_code error;
    if (!fs::exists(from, error)) continue;
    fs::rename(from, aside + suffix, error);
    if (error) {
      return Result<fs::path>::Fail(fmt::format("cannot rename {} to {}: {}", from.string(),
                                                aside + suffix, error.message()));
    }
  }
  return Result<fs::path>::Ok(aside);
}

}  // namespace engine
