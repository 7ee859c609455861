#pragma once
// The server the PostgreSQL tests use, named by ZELT_TEST_POSTGRES (a URI whose role may create
// databases); each test gets a database of its own, dropped at its end. Without the variable the
// tests are skipped, with the reason.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace zelt::testing_support {

inline std::string testServer() {
    const char* uri = std::getenv("ZELT_TEST_POSTGRES");
    return uri ? uri : "";
}

#define ZELT_REQUIRE_TEST_SERVER()                                                                              \
    if (::zelt::testing_support::testServer().empty())                                                          \
    GTEST_SKIP() << "ZELT_TEST_POSTGRES não está definida: estes testes precisam de um servidor PostgreSQL 15 " \
                    "(por exemplo postgresql://zelt:zelt@localhost/postgres)"

// The server URI with another database name in its path.
inline std::string withDatabase(const std::string& uri, const std::string& name) {
    const size_t authority = uri.find("://") + 3;
    const size_t path = uri.find_first_of("/?", authority);
    const size_t query = uri.find('?', authority);
    return uri.substr(0, path == std::string::npos ? uri.size() : path) + "/" + name +
           (query == std::string::npos ? "" : uri.substr(query));
}

// Runs one statement on the server's own database (for what a database cannot do to itself).
inline void onServer(const std::string& sql) {
    PGconn* c = PQconnectdb(testServer().c_str());
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    EXPECT_TRUE(ok) << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
}

class ServerDatabase {
public:
    ServerDatabase() {
        static std::atomic<int> count{0};
        name_ = "zelt_teste_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
        onServer("DROP DATABASE IF EXISTS " + name_);
        onServer("CREATE DATABASE " + name_ + " TEMPLATE template0 ENCODING 'UTF8'");
        uri_ = withDatabase(testServer(), name_);
    }
    ~ServerDatabase() { onServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;
    const std::string& uri() const { return uri_; }

private:
    std::string name_, uri_;
};

}  // namespace zelt::testing_support
