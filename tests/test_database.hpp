#pragma once
// The database a test works on: a SQLite file in the test's folder, or (ZELT_TEST_ENGINE=postgresql) one of its
// own, dropped at the end, on the server ZELT_TEST_POSTGRES names (a URI whose role may create databases).
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "jet/postgres/schema.hpp"
#include "jet/postgres/server_address.hpp"
#include "zelt/jet/engine.hpp"

namespace zelt::testing_support {

inline std::string testServer() { return std::getenv("ZELT_TEST_POSTGRES") ? std::getenv("ZELT_TEST_POSTGRES") : ""; }
inline bool onTestServer() { return std::getenv("ZELT_TEST_ENGINE") && std::string_view(std::getenv("ZELT_TEST_ENGINE")) == "postgresql"; }

#define ZELT_REQUIRE_TEST_SERVER()                      \
    if (::zelt::testing_support::testServer().empty()) \
    GTEST_SKIP() << "ZELT_TEST_POSTGRES não está definida: estes testes precisam de um servidor PostgreSQL 15 (por exemplo postgresql://zelt:zelt@localhost/postgres)"

// A program run against the server (ZELT_TEST_ENGINE=postgresql) without one skips every test.
struct TestServerRequirement : ::testing::Environment { void SetUp() override { if (onTestServer()) ZELT_REQUIRE_TEST_SERVER(); } };
inline ::testing::Environment* const testServerRequirement = ::testing::AddGlobalTestEnvironment(new TestServerRequirement);

// In a test that proves something only a SQLite file has.
#define ZELT_SQLITE_ONLY(why) \
    if (::zelt::testing_support::onTestServer()) GTEST_SKIP() << "só no SQLite: " << why

using jet::postgres::withDatabase;

// Runs sql through libpq on the database uri names, by default the server's own (for what a database
// cannot do to itself); true when it ran, a failure reported when asked.
inline bool onServer(const std::string& sql, const std::string& uri = testServer(), bool report = false) {
    PGconn* c = PQconnectdb(uri.c_str());
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok && report) ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    return ok;
}

// Statements run past the Jet engine (what a test sets up by hand): through SQLite or libpq. True when they ran.
inline bool runDirectly(const std::string& database, const std::string& sql) {
    if (onTestServer()) return onServer(sql, database, true);
    sqlite3* db = nullptr;
    char* error = nullptr;
    const bool ok = sqlite3_open(database.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) ADD_FAILURE() << sql << ": " << (error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

// A new database on the server. Filled ones are copies of a template made once per version of
// the schema (its name carries the DDL's hash), which is far quicker than seeding each.
class ServerDatabase {
public:
    explicit ServerDatabase(bool filled = false) {
        static std::atomic<int> count{0};
        name_ = "zelt_teste_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
        onServer("DROP DATABASE IF EXISTS " + name_);
        EXPECT_TRUE(onServer("CREATE DATABASE " + name_ + " TEMPLATE " + (filled ? filledTemplate() : "template0") + " ENCODING 'UTF8'"));
    }
    ~ServerDatabase() { onServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }
    ServerDatabase(const ServerDatabase&) = delete;  // one drop per database
    ServerDatabase& operator=(const ServerDatabase&) = delete;
    std::string uri() const { return withDatabase(testServer(), name_); }

private:
    static std::string filledTemplate() {
        const std::string name = "zelt_modelo_" + std::to_string(std::hash<std::string>{}(jet::postgres::schemaDdl()) % 1000000007);
        // One test process makes it while the others wait on the lock; a half-made one is dropped.
        PGconn* c = PQconnectdb(testServer().c_str());
        PQclear(PQexec(c, "SELECT pg_advisory_lock(2053467253)"));
        PGresult* r = PQexec(c, ("SELECT 1 FROM pg_database WHERE datname = '" + name + "' AND datistemplate").c_str());
        if (PQntuples(r) != 1) {
            onServer("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
            onServer("CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8'");
            jet::openDatabase(withDatabase(testServer(), name))->close();
            onServer("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE datname = '" + name + "'");
            onServer("ALTER DATABASE " + name + " IS_TEMPLATE true");
        }
        PQclear(r);
        PQfinish(c);
        return name;
    }

    std::string name_;
};

// A folder of the test's own, removed with what it holds.
class TempDirectory {
    std::filesystem::path path_;
public:
    TempDirectory() : path_(std::filesystem::temp_directory_path() / "zelt-test-XXXXXX") { path_ = mkdtemp(path_.string().data()); }
    ~TempDirectory() { std::error_code ec; std::filesystem::remove_all(path_, ec); }
    const std::filesystem::path& path() const { return path_; }
};

// The database of one test: a file in folder, or a database on the server (see above).
class TestDatabase {
    std::unique_ptr<ServerDatabase> server_;
    std::string name_;
public:
    explicit TestDatabase(const std::filesystem::path& folder)
        : server_(onTestServer() ? std::make_unique<ServerDatabase>(true) : nullptr),
          name_(server_ ? server_->uri() : (folder / "zelt.db").string()) {}
    const std::string& name() const { return name_; }
};

}  // namespace zelt::testing_support
