/*
 * Expands a composite format in one left-to-right pass: literal text is copied, doubled braces are
 * folded to one, and each item is parsed as index, optional width and optional format before its
 * argument writes itself. Output gathers in a local string, so a throw part way through leaves the
 * caller with no partial text.
 */
#include "sdk/foundation/util/StringFormat.h"

#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Util {

std::string StringFormat::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      // A closing brace that ends an item is consumed by the item code below, so one met here has
      // no partner.
      throw FormatException();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    size_t index = 0;
    bool anyDigit = false;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<size_t>(format[i] - '0');
      // Testing after each digit keeps the next multiplication by ten far from overflow, however
      // long the digit run is.
      if (index > 1000000) throw FormatException();
      anyDigit = true;
      ++i;
    }
    if (!anyDigit) throw FormatException();
    while (i < n && format[i] == ' ') ++i;
    int width = 0;
    bool leftAlign = false;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      if (i < n && format[i] == '-') {
        leftAlign = true;
        ++i;
      }
      bool widthDigit = false;
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        width = width * 10 + (format[i] - '0');
        if (width > 1000000) throw FormatException();
        widthDigit = true;
        ++i;
      }
      if (!widthDigit) throw FormatException();
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view itemFormat;
    if (i < n && format[i] == ':') {
      size_t start = ++i;
      while (i < n && format[i] != '}') {
        // The first closing brace ends the item, so an item format can't hold braces: "{0:0}}}" is
        // the item "{0:0}" followed by an escaped brace.
        if (format[i] == '{') throw FormatException();
        ++i;
      }
      itemFormat = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') throw FormatException();
    ++i;
    // Checked once the item's syntax has passed, so a malformed item gets the general message even
    // if its index is also too large.
    if (index >= args.size()) {
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    if (width == 0) {
      args[index].Append(out, itemFormat);
    } else {
      // Written to a separate string first because its length decides the padding: 42 under
      // "{0,5}" gets three spaces before it, under "{0,-5}" three after. Text longer than the
      // width is kept whole.
      std::string item;
      args[index].Append(item, itemFormat);
      size_t pad = item.size() < static_cast<size_t>(width) ? static_cast<size_t>(width) - item.size() : 0;
      if (!leftAlign) out.append(pad, ' ');
      out += item;
      if (leftAlign) out.append(pad, ' ');
    }
  }
  return out;
}

}  // namespace Qavix::Core::Util
