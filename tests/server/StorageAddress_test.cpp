#include "server/StorageAddress.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
  const char* address;
  bool postgres;
  const char* shown;  // as logs show it
};

TEST(StorageAddress, PicksTheEngineAndNeverShowsAPassword) {
  const AddressCase cases[] = {
      {"server.db", false, "server.db"},
      {"/var/lib/td/server.db", false, "/var/lib/td/server.db"},
      {"data/host=odd.db", false, "data/host=odd.db"},
      {"postgresql://td@db.internal/td", true, "postgresql://td@db.internal/td"},
      {"postgresql://td:s3cret@db.internal:5432/td", true, "postgresql://td:***@db.internal:5432/td"},
      {"postgres://td:s3cret@db/td?sslmode=require&password=again", true,
       "postgres://td:***@db/td?sslmode=require&password=***"},
      {"host=db dbname=td user=td password=s3cret", true, "host=db dbname=td user=td password=***"},
      {"host=db password = 'a \\' s3cret' dbname=td", true, "host=db password = *** dbname=td"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(server::IsPostgresAddress(c.address), c.postgres) << c.address;
    std::string shown = server::RedactAddress(c.address);
    EXPECT_EQ(shown, c.shown) << c.address;
    EXPECT_EQ(shown.find("s3cret"), std::string::npos) << c.address;
  }
}

TEST(StorageAddress, AnUnreachableServerIsAnErrorWithoutThePassword) {
  try {
    server::OpenStorage("host=/nonexistent-socket-folder dbname=td user=td password=s3cret connect_timeout=2");
    FAIL() << "opened a storage that cannot exist";
  } catch (const std::runtime_error& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("cannot connect to PostgreSQL"), std::string::npos) << message;
    EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
  }
}

}  // namespace
