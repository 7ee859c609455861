#pragma once
// The database a test works on. By default a SQLite file in the test's folder; with
// ZELT_TEST_ENGINE=postgresql, a database of its own on the server ZELT_TEST_POSTGRES names (a URI
// whose role may create databases), copied from a template that already holds the schema and the
// reference data, and dropped at the end. Without a server the PostgreSQL runs are skipped.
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

inline std::string testServer() {
    const char* uri = std::getenv("ZELT_TEST_POSTGRES");
    return uri ? uri : "";
}

inline bool onTestServer() {
    const char* engine = std::getenv("ZELT_TEST_ENGINE");
    return engine && std::string_view(engine) == "postgresql";
}

#define ZELT_REQUIRE_TEST_SERVER()                                                                              \
    if (::zelt::testing_support::testServer().empty())                                                          \
    GTEST_SKIP() << "ZELT_TEST_POSTGRES não está definida: estes testes precisam de um servidor PostgreSQL 15 " \
                    "(por exemplo postgresql://zelt:zelt@localhost/postgres)"

// A program run against the server (ZELT_TEST_ENGINE=postgresql) skips every test when there is
// no server to run on.
class TestServerRequirement : public ::testing::Environment {
public:
    void SetUp() override {
        if (onTestServer()) ZELT_REQUIRE_TEST_SERVER();
    }
};
inline ::testing::Environment* const testServerRequirement =
    ::testing::AddGlobalTestEnvironment(new TestServerRequirement);

// In a test that proves something only a SQLite file has.
#define ZELT_SQLITE_ONLY(why) \
    if (::zelt::testing_support::onTestServer()) GTEST_SKIP() << "só no SQLite: " << why

using jet::postgres::withDatabase;

// Runs sql through libpq on the database uri names; true when it ran (a failure is reported).
inline bool onDatabase(const std::string& uri, const std::string& sql, bool report) {
    PGconn* c = PQconnectdb(uri.c_str());
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok && report) ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    return ok;
}

// Runs statements on the server's own database (for what a database cannot do to itself).
inline bool onServer(const std::string& sql) { return onDatabase(testServer(), sql, false); }

// Statements run on the database itself, past the Jet engine (what a test sets up by hand): on a
// file through SQLite, on a server through libpq. True when they ran.
inline bool runDirectly(const std::string& database, const std::string& sql) {
    if (onTestServer()) return onDatabase(database, sql, true);
    sqlite3* db = nullptr;
    char* error = nullptr;
    const bool ok = sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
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
        const std::string from = filled ? filledTemplate() : "template0";
        EXPECT_TRUE(onServer("CREATE DATABASE " + name_ + " TEMPLATE " + from + " ENCODING 'UTF8'")) << name_;
        uri_ = withDatabase(testServer(), name_);
    }
    ~ServerDatabase() { onServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;
    const std::string& uri() const { return uri_; }

private:
    static std::string filledTemplate() {
        const std::string name =
            "zelt_modelo_" + std::to_string(std::hash<std::string>{}(jet::postgres::schemaDdl()) % 1000000007);
        // Made by one test process while the others wait on the lock; a half-made one is dropped.
        PGconn* c = PQconnectdb(testServer().c_str());
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
        PQclear(PQexec(c, "SELECT pg_advisory_lock(2053467253)"));
        PGresult* r = PQexec(c, ("SELECT 1 FROM pg_database WHERE datname = '" + name + "' AND datistemplate").c_str());
        const bool ready = PQntuples(r) == 1;
        PQclear(r);
        if (!ready) {
            onServer("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
            onServer("CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8'");
            jet::openDatabase(withDatabase(testServer(), name))->close();
            onServer("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE datname = '" + name + "'");
            onServer("ALTER DATABASE " + name + " IS_TEMPLATE true");
        }
        PQclear(PQexec(c, "SELECT pg_advisory_unlock(2053467253)"));
        PQfinish(c);
        return name;
    }

    std::string name_, uri_;
};

// A folder of the test's own, removed with what it holds.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelt-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The database of one test: a file in folder, or a database on the server (see above).
class TestDatabase {
public:
    explicit TestDatabase(const std::filesystem::path& folder) {
        if (onTestServer()) {
            server_ = std::make_unique<ServerDatabase>(true);
            name_ = server_->uri();
        } else {
            name_ = (folder / "zelt.db").string();
        }
    }
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ServerDatabase> server_;
    std::string name_;
};

}  // namespace zelt::testing_support
