#pragma once

#include <string>
#include <string_view>

// The path of the first local file in a drag's text/uri-list, as the bytes
// the file system knows it by, or empty when there is none.
//
// Lines end in CRLF (a bare LF is taken too); lines starting with '#' are
// comments. URIs that are not file URIs are passed over. The first file URI
// decides: it names a local file when its host is empty, "localhost" or this
// machine's name, and its path is percent-decoded to bytes, so a name that
// is not UTF-8 ("caf%E9.avf") arrives as it is on disk. A file URI with a
// malformed percent sequence, an encoded zero byte, a query or a fragment
// names no file we could open for sure: the list then names none.
std::string firstLocalFile(std::string_view uriList);
