#pragma once

#include <string>
#include <string_view>

namespace server {

// A whole record in the client's compressed text form: Base64 of a 4-byte little-endian
// length and a gzip stream that inflates to exactly that many bytes of a JSON object.
// Empty when it is one; else why not, in a few words. `maxTextBytes` bounds the inflated
// text, so a small value cannot make the server inflate without end.
std::string WholeRecordProblem(std::string_view compressed, size_t maxTextBytes);

}  // namespace server
