// The Jet engine on a server: the failures a person sees when the server cannot be reached, Jet's
// transaction behaviour, a connection lost mid-operation, and the server's Val against the
// program's.
#include <cstdlib>

#include "jet/postgres/session_pool.hpp"
#include "test_database.hpp"
#include "zelt/ado/connection.hpp"
#include "zelt/automation/dispatch.hpp"
#include "zelt/automation/error.hpp"
#include "zelt/automation/registry.hpp"
#include "zelt/automation/regional.hpp"
#include "zelt/components/dataaccess.hpp"
#include "zelt/jet/engine.hpp"
#include "zelt/jet/errors.hpp"

namespace zelt {
namespace {

using testing_support::ServerDatabase;
using testing_support::testServer;

TEST(PostgresConnection, AServerThatCannotBeReachedIsAFailureForThePerson) {
    ASSERT_EQ(dataaccess::DllRegisterServer(), 0);
    struct Case {
        std::string uri, shown, reason;
    };
    std::vector<Case> cases = {
        {"postgresql://zelt:segredo@127.0.0.1:1/clinica", "postgresql://zelt@127.0.0.1:1/clinica",
         "o servidor recusou a conexão ou não pode ser alcançado"},
        {"postgres://zelt@127.0.0.1:1/clinica?password=segredo&sslmode=disable",
         "postgres://zelt@127.0.0.1:1/clinica?sslmode=disable", "não pode ser alcançado"},
    };
    if (!testServer().empty()) {
        const std::string missing = testing_support::withDatabase(testServer(), "zelt_banco_que_nao_existe");
        cases.push_back({missing, "", "não existe no servidor"});
    }
    for (const Case& c : cases) {
        setenv("ZELT_DATABASE", c.uri.c_str(), 1);
        auto dados = CreateObject("ZELT_I_ADO.clsObjetosDeDados");
        EXPECT_EQ(callByName(*dados, "AbrirConexao").toInt16(), 3) << c.uri;
        const std::string falha = getProperty(*dados, "DescricaoDaFalha").toText();
        EXPECT_EQ(falha.find("Não foi possível conectar ao servidor de banco de dados '" + c.shown), 0u) << falha;
        EXPECT_NE(falha.find(c.reason), std::string::npos) << falha;
        EXPECT_EQ(falha.find("segredo"), std::string::npos) << falha;
    }
}

int32_t count(ado::Engine& e, const std::string& table) {
    int64_t n = 0;
    return e.execute("SELECT Count(*) FROM " + table, n)->valueAt(0, 0).toInt32();
}

TEST(PostgresEngine, TransactionsBehaveAsJetsAndALostConnectionWritesNothing) {
    ZELT_REQUIRE_TEST_SERVER();
    ServerDatabase db;
    auto engine = jet::openDatabase(db.uri());
    int64_t n = 0;
    // A refused statement leaves the transaction and the statements before it.
    engine->begin();
    engine->execute("INSERT INTO OSParaBD (Numero) VALUES (1)", n);
    EXPECT_THROW(engine->execute("INSERT INTO Vacinacoes (CodigoDoAnimal) VALUES (999)", n), RuntimeError);
    engine->execute("INSERT INTO OSParaBD (Numero) VALUES (2)", n);
    engine->commit();
    EXPECT_EQ(count(*engine, "OSParaBD"), 2);

    // The server ends the connection in the middle of a transaction.
    engine->begin();
    engine->execute("INSERT INTO OSParaBD (Numero) VALUES (3)", n);
    jet::postgres::Session(db.uri())
        .exec("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity WHERE datname = current_database() "
              "AND pid <> pg_backend_pid()");
    try {
        engine->execute("INSERT INTO OSParaBD (Numero) VALUES (4)", n);
        FAIL() << "a statement on a lost connection succeeded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), jet::err::ProviderFailure);
        EXPECT_NE(e.description().find("A conexão com o servidor de banco de dados foi perdida"), std::string::npos);
    }
    engine->close();
    EXPECT_EQ(count(*jet::openDatabase(db.uri()), "OSParaBD"), 2);
}

// A long selection is computed as its rows arrive, batch after batch on a second thread: its rows
// stay in order, and an error the server meets after sending some of them is the selection's, in
// a transaction too, whose statements before it stay.
TEST(PostgresEngine, ALongSelectionComputedAsItArrivesKeepsItsOrderAndItsError) {
    ZELT_REQUIRE_TEST_SERVER();
    ServerDatabase db;
    auto engine = jet::openDatabase(db.uri());
    int64_t n = 0;
    constexpr int Rows = 2000;
    engine->begin();
    for (int i = 1; i <= Rows; ++i) engine->execute("INSERT INTO OSParaBD (Numero) VALUES (" + std::to_string(i) + ")", n);
    engine->commit();
    auto rows = engine->execute("SELECT Format(Numero, '00000') AS F FROM OSParaBD ORDER BY Numero", n);
    ASSERT_EQ(rows->get_RecordCount(), Rows);
    for (int i = 0; i < Rows; ++i) {
        const std::string expected = std::to_string(100000 + i + 1).substr(1);
        ASSERT_EQ(rows->valueAt(i, 0).toText(), expected) << i;
    }
    for (bool inTransaction : {false, true}) {
        if (inTransaction) engine->begin();
        try {
            engine->execute("SELECT Format(Numero, '0') AS F, 1 / (Numero - 1900) AS Q FROM OSParaBD", n);
            FAIL() << "a division by zero was not reported";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DivisionByZero);
        }
        EXPECT_EQ(count(*engine, "OSParaBD"), Rows);
        if (inTransaction) engine->commit();
    }
}

// Where the server reads texts itself (Val in a condition, a text in a sum), it reads them as the
// program does: the same value, or the same error.
TEST(PostgresEngine, TheServerReadsNumbersInTextAsTheProgram) {
    ZELT_REQUIRE_TEST_SERVER();
    ServerDatabase db;
    auto engine = jet::openDatabase(db.uri());
    auto onServer = [&](const std::string& expression) -> Variant {
        int64_t n = 0;
        try {
            return engine->execute("SELECT " + expression + " AS V FROM Empresa", n)->valueAt(0, 0);
        } catch (const RuntimeError& e) {
            return Variant("erro " + std::to_string(e.number()));
        }
    };
    auto inProgram = [](auto read) -> Variant {
        try {
            return Variant(read());
        } catch (const RuntimeError& e) {
            return Variant("erro " + std::to_string(e.number()));
        }
    };
    for (const char* text : {"123", "  12 34abc", "-5.5", "+7", "1.2.3", "abc", "", " . ", "-.5", "12e3", "1 D 2", "\t9",
                             "0012", "3,5", "- 4", "+-1", "1 2.5 6x", "&HFFFF", "&H1 0", "&O17", "&HFFFFFFFFF", "1e400",
                             "1.234,56", "1.234.567", "12.5", " -  1,5 ", ","}) {
        const std::string literal = "'" + std::string(text) + "'";
        EXPECT_EQ(onServer("Val(" + literal + ")"), inProgram([&] { return regional::val(text); })) << text;
        EXPECT_EQ(onServer("0 + " + literal), inProgram([&] {
                      const auto n = regional::parseNumber(text);
                      if (!n) throw RuntimeError(jet::err::TypeMismatch, "");
                      return *n;
                  })) << text;
    }
}

}  // namespace
}  // namespace zelt
