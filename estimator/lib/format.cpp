#include "format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace spatialfit {

namespace {

constexpr size_t kMaxOps = 4000000;  // guards against formats such as 9999(9999I1)

struct Node {
  bool group = false;
  int rep = 1;
  FormatOp op{FormatOp::Skip};
  std::vector<Node> kids;
};

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  std::vector<Node> parseTop() {
    skipBlanks();
    if (!eat('(')) fail("a format must begin with '('");
    std::vector<Node> list = parseList();
    // Text after the closing parenthesis is not part of the format.
    return list;
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw FormatError("format " + std::string(trimmed()) + ": " + why +
                      " (at column " + std::to_string(p_ + 1) + ")");
  }

 private:
  std::string_view trimmed() const {
    std::string_view s = t_;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }
  void skipBlanks() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
  }
  bool eat(char c) {
    skipBlanks();
    if (p_ < t_.size() && std::toupper(static_cast<unsigned char>(t_[p_])) == c) {
      ++p_;
      return true;
    }
    return false;
  }
  bool peekDigit() {
    skipBlanks();
    return p_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[p_]));
  }
  int number() {
    skipBlanks();
    long v = 0;
    bool any = false;
    // Blanks inside a number are insignificant in this notation.
    while (p_ < t_.size()) {
      char c = t_[p_];
      if (c == ' ' || c == '\t') {
        ++p_;
        continue;
      }
      if (!std::isdigit(static_cast<unsigned char>(c))) break;
      v = v * 10 + (c - '0');
      if (v > 1000000) fail("number too large");
      any = true;
      ++p_;
    }
    if (!any) fail("a number is missing");
    return static_cast<int>(v);
  }

  // A field's width, then its decimals: bounded so that no field makes the output (or a read)
  // handle more characters than a record could sensibly hold.
  int width() {
    const size_t at = p_;
    const int w = number();
    if (w > kMaxFieldWidth) {
      p_ = at;
      skipBlanks();
      fail("a field width above " + std::to_string(kMaxFieldWidth));
    }
    return w;
  }
  int decimals() {
    const size_t at = p_;
    const int d = number();
    if (d > kMaxDecimals) {
      p_ = at;
      skipBlanks();
      fail("more than " + std::to_string(kMaxDecimals) + " decimals");
    }
    return d;
  }

  std::vector<Node> parseList() {
    std::vector<Node> list;
    for (;;) {
      skipBlanks();
      if (p_ >= t_.size()) fail("missing ')'");
      char c = t_[p_];
      if (c == ')') {
        ++p_;
        return list;
      }
      if (c == ',') {
        ++p_;
        continue;
      }
      list.push_back(parseItem());
    }
  }

  Node parseItem() {
    Node n;
    int rep = 1;
    bool hasRep = false;
    if (peekDigit()) {
      rep = number();
      hasRep = true;
      if (rep < 1) fail("a repeat count must be positive");
    }
    skipBlanks();
    if (p_ >= t_.size()) fail("incomplete descriptor");
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t_[p_])));
    if (c == '(') {
      ++p_;
      n.group = true;
      n.rep = rep;
      n.kids = parseList();
      return n;
    }
    if (c == '\'' || c == '"') {
      if (hasRep) fail("a literal takes no repeat count");
      char q = t_[p_++];
      std::string s;
      for (;;) {
        if (p_ >= t_.size()) fail("unterminated literal");
        if (t_[p_] == q) {
          if (p_ + 1 < t_.size() && t_[p_ + 1] == q) {
            s += q;
            p_ += 2;
            continue;
          }
          ++p_;
          break;
        }
        s += t_[p_++];
      }
      n.op = FormatOp{FormatOp::Literal};
      n.op.lit = s;
      return n;
    }
    ++p_;
    n.rep = 1;
    switch (c) {
      case '/':
        n.rep = rep;
        n.op = FormatOp{FormatOp::Slash};
        return n;
      case 'X':
        n.op = FormatOp{FormatOp::Skip};
        n.op.w = rep;
        return n;
      case 'I': {
        n.rep = rep;
        n.op = FormatOp{FormatOp::Int};
        n.op.w = width();
        n.op.d = -1;
        if (eat('.')) n.op.d = number();
        if (n.op.w < 1) fail("I needs a width of at least 1");
        if (n.op.d > n.op.w) fail("Iw.m needs m <= w");
        return n;
      }
      case 'F':
      case 'E':
      case 'D': {
        n.rep = rep;
        n.op = FormatOp{c == 'F' ? FormatOp::Fixed : FormatOp::Expo};
        n.op.w = width();
        if (!eat('.')) fail(std::string(1, c) + " needs w.d");
        n.op.d = decimals();
        if (n.op.w < 1) fail("a real field needs a width of at least 1");
        if (n.op.kind == FormatOp::Expo && n.op.d < 1) fail("E needs at least one decimal");
        return n;
      }
      case 'A':
        n.rep = rep;
        n.op = FormatOp{FormatOp::Text};
        n.op.w = peekDigit() ? width() : -1;
        if (n.op.w == 0) fail("A needs a width of at least 1");
        return n;
      default:
        --p_;
        fail(std::string("unknown descriptor '") + t_[p_] + "'");
    }
  }

  std::string_view t_;
  size_t p_ = 0;
};

void flatten(const std::vector<Node>& list, std::vector<FormatOp>& out, const Parser& p) {
  for (const Node& n : list) {
    for (int r = 0; r < n.rep; ++r) {
      const size_t before = out.size();
      if (n.group)
        flatten(n.kids, out, p);
      else
        out.push_back(n.op);
      if (out.size() > kMaxOps) p.fail("format too long once its repeat counts are expanded");
      // A group without descriptors gives nothing however often it is repeated: counting a
      // repeat count of a million inside another million would never end.
      if (out.size() == before) break;
    }
  }
}

// The output of a field: appended to the record text; a value too wide for its field is
// asterisks.
void putField(std::string& out, const char* s, size_t n, int w) {
  if (n > static_cast<size_t>(w)) {
    out.append(static_cast<size_t>(w), '*');
    return;
  }
  out.append(static_cast<size_t>(w) - n, ' ');
  out.append(s, n);
}

void putNonFinite(std::string& out, double v, int w) {
  if (std::isnan(v)) {
    putField(out, "NaN", 3, w);
    return;
  }
  const bool neg = v < 0;
  const bool full = w >= (neg ? 1 : 0) + 8;
  const char* s = neg ? (full ? "-Infinity" : "-Inf") : (full ? "Infinity" : "Inf");
  putField(out, s, std::strlen(s), w);
}

// The decimal digits of a, at least one, right-aligned to end: returns their first.
char* decimalDigits(unsigned long long a, char* end) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + a % 10);
    a /= 10;
  } while (a != 0);
  return p;
}

void putInt(std::string& out, long long v, int w, int m) {
  const unsigned long long a =
      v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char buf[1100];  // m is at most the width, at most kMaxFieldWidth
  char* const end = buf + sizeof buf;
  char* p = (m == 0 && v == 0) ? end : decimalDigits(a, end);
  while (m > 0 && end - p < m) *--p = '0';
  if (v < 0) *--p = '-';
  putField(out, p, static_cast<size_t>(end - p), w);
}

constexpr unsigned long long kPow10[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL};
constexpr int kMaxExactDecimals = 18;

// a (finite, not negative) times 10^d rounded to an integer as printf's "%.*f" rounds it: the
// exact binary value, halves to even. False when the result does not fit 64 bits (or d is
// beyond the table); the caller then asks printf.
bool scaledDecimal(double a, int d, unsigned long long& q) {
  if (d > kMaxExactDecimals) return false;
  uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  uint64_t mant = bits & ((1ULL << 52) - 1);
  if (biased == 0 && mant == 0) {
    q = 0;
    return true;
  }
  int e;  // a = mant x 2^e
  if (biased == 0) {
    e = -1074;
  } else {
    mant |= 1ULL << 52;
    e = biased - 1075;
  }
  if (e >= 0) return false;  // 2^52 and more: rare enough for printf
  const unsigned __int128 n = static_cast<unsigned __int128>(mant) * kPow10[d];  // below 2^113
  const int sh = -e;
  unsigned __int128 r;
  if (sh >= 120) {
    r = 0;  // n / 2^sh is below 2^-7: rounds to 0, no tie
  } else {
    r = n >> sh;
    const unsigned __int128 rem = n - (r << sh);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (sh - 1);
    if (rem > half || (rem == half && (r & 1) != 0)) ++r;
  }
  if ((r >> 64) != 0) return false;
  q = static_cast<unsigned long long>(r);
  return true;
}

void putFixed(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) {
    putNonFinite(out, v, w);
    return;
  }
  // The shortest field is the point and d digits (the leading zero is optional, unless it is the
  // only digit), after the sign: when even that is wider than w the field is asterisks, whatever
  // the digits would be.
  const bool neg = v < 0;
  if (static_cast<long long>(d) + 1 + (d == 0 ? 1 : 0) + (neg ? 1 : 0) > w) {
    out.append(static_cast<size_t>(w), '*');
    return;
  }
  // The text of the field is built right to left, ending at end, with room for the sign.
  char buf[64];
  std::vector<char> big;
  char* end;
  char* p;
  unsigned long long q;
  if (scaledDecimal(std::fabs(v), d, q)) {
    // "%.*f" of q / 10^d: the integer part (at least one digit), the point, d decimals (with
    // none, the point ends the field).
    end = buf + sizeof buf;
    p = end;
    for (int k = 0; k < d; ++k) {
      *--p = static_cast<char>('0' + q % 10);
      q /= 10;
    }
    *--p = '.';
    p = decimalDigits(q, p);
  } else {
    const size_t cap = static_cast<size_t>(d) + 340;
    big.resize(cap + 1);
    p = big.data() + 1;
    end = p + std::snprintf(p, cap, "%.*f", d, std::fabs(v));
    if (d == 0) *end++ = '.';
  }
  // The leading zero is optional when decimals follow.
  const size_t need = static_cast<size_t>(end - p) + (neg ? 1 : 0);
  if (need > static_cast<size_t>(w) && d > 0 && end - p > 1 && p[0] == '0' && p[1] == '.') ++p;
  if (neg) *--p = '-';
  putField(out, p, static_cast<size_t>(end - p), w);
}

void putExpo(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) {
    putNonFinite(out, v, w);
    return;
  }
  // The shortest field: the point, d digits and four of the exponent, after the sign.
  if (static_cast<long long>(d) + 5 + (v < 0 ? 1 : 0) > w) {
    out.append(static_cast<size_t>(w), '*');
    return;
  }
  std::string digits;
  int e10 = 0;
  if (v == 0) {
    digits.assign(d, '0');
  } else {
    std::vector<char> buf(static_cast<size_t>(d) + 40);
    std::snprintf(buf.data(), buf.size(), "%.*e", d - 1, std::fabs(v));
    std::string s = buf.data();
    size_t epos = s.find('e');
    for (size_t k = 0; k < epos; ++k)
      if (std::isdigit(static_cast<unsigned char>(s[k]))) digits += s[k];
    e10 = std::atoi(s.c_str() + epos + 1) + 1;
  }
  std::string ex;
  int ae = std::abs(e10);
  char sign = e10 < 0 ? '-' : '+';
  if (ae <= 99) {
    char b[8];
    std::snprintf(b, sizeof b, "E%c%02d", sign, ae);
    ex = b;
  } else if (ae <= 999) {
    char b[8];
    std::snprintf(b, sizeof b, "%c%03d", sign, ae);
    ex = b;
  } else {
    out.append(static_cast<size_t>(w), '*');
    return;
  }
  std::string s = "0." + digits + ex;
  bool neg = v < 0;
  if (static_cast<int>(s.size()) + (neg ? 1 : 0) > w) s.erase(0, 1);
  if (neg) s.insert(0, 1, '-');
  putField(out, s.data(), s.size(), w);
}

const char* kindName(OutItem::Kind k) {
  return k == OutItem::Int ? "an integer" : k == OutItem::Real ? "a real" : "a text";
}

std::string descName(const FormatOp& o) {
  switch (o.kind) {
    case FormatOp::Int: return "I" + std::to_string(o.w) + (o.d >= 0 ? "." + std::to_string(o.d) : "");
    case FormatOp::Fixed: return "F" + std::to_string(o.w) + "." + std::to_string(o.d);
    case FormatOp::Expo: return "E" + std::to_string(o.w) + "." + std::to_string(o.d);
    case FormatOp::Text: return o.w < 0 ? "A" : "A" + std::to_string(o.w);
    default: return "?";
  }
}

}  // namespace

FormatSpec FormatSpec::parse(std::string_view text) {
  Parser p(text);
  std::vector<Node> top = p.parseTop();
  FormatSpec f;
  // Without the blanks that pad a start-file record: the text for messages.
  f.text_ = std::string(text.substr(0, text.find_last_not_of(" \t") + 1));
  // Reversion starts at the last top-level group, repeat count included.
  size_t lastGroup = top.size();
  for (size_t k = 0; k < top.size(); ++k)
    if (top[k].group) lastGroup = k;
  for (size_t k = 0; k < top.size(); ++k) {
    if (k == lastGroup) f.revert_ = f.ops_.size();
    flatten(std::vector<Node>{top[k]}, f.ops_, p);
  }
  for (const FormatOp& o : f.ops_) f.hasData_ = f.hasData_ || o.isData();
  bool dataAfterRevert = false;
  for (size_t k = f.revert_; k < f.ops_.size(); ++k) dataAfterRevert = dataAfterRevert || f.ops_[k].isData();
  if (f.hasData_ && !dataAfterRevert) f.revert_ = 0;
  return f;
}

const FormatSpec& fixedFormat(const char* text) {
  // Looked up by the text's address first (the layouts are literals), confirmed by its
  // characters, so a reused buffer with other text never takes a stale format.
  struct Entry {
    std::string text;
    std::unique_ptr<FormatSpec> spec;
  };
  static std::mutex mu;
  static std::unordered_map<const char*, const Entry*> byAddress;
  static std::map<std::string, Entry> byText;
  std::lock_guard<std::mutex> lock(mu);
  auto hit = byAddress.find(text);
  if (hit != byAddress.end() && hit->second->text == text) return *hit->second->spec;
  auto slot = byText.find(text);
  if (slot == byText.end()) {
    Entry e{text, std::make_unique<FormatSpec>(FormatSpec::parse(text))};
    slot = byText.emplace(e.text, std::move(e)).first;
  }
  byAddress[text] = &slot->second;
  return *slot->second.spec;
}

size_t appendRecords(const FormatSpec& f, const std::vector<OutItem>& items, std::string& out) {
  if (!items.empty() && !f.hasData())
    throw FormatError("format " + f.text() + " has no field for the items");
  size_t lineStart = out.size();  // the record being written starts here
  size_t pos = 0;                 // its column; beyond its text after nX
  size_t records = 0;
  // Before n more characters: the record may not grow past the bound, and the blanks of an nX
  // are written once something follows them.
  auto room = [&](size_t n) {
    if (pos + n > kMaxRecordLength)
      throw FormatError("format " + f.text() + " makes a record longer than " + std::to_string(kMaxRecordLength) +
                        " characters");
    const size_t len = out.size() - lineStart;
    if (pos > len) out.append(pos - len, ' ');
  };
  auto endRecord = [&] {
    out += '\n';
    ++records;
    lineStart = out.size();
    pos = 0;
  };
  const auto& ops = f.ops();
  size_t item = 0, op = 0;
  for (;;) {
    if (op == ops.size()) {
      if (item == items.size()) break;
      endRecord();
      op = f.revertAt();
      continue;
    }
    const FormatOp& o = ops[op];
    if (o.isData()) {
      if (item == items.size()) break;
      const OutItem& it = items[item];
      bool ok = (o.kind == FormatOp::Int && it.kind == OutItem::Int) ||
                ((o.kind == FormatOp::Fixed || o.kind == FormatOp::Expo) && it.kind == OutItem::Real) ||
                (o.kind == FormatOp::Text && it.kind == OutItem::Text);
      if (!ok)
        throw FormatError("item " + std::to_string(item + 1) + " (" + kindName(it.kind) +
                          ") does not fit the descriptor " + descName(o) + " of format " + f.text());
      const size_t w = o.kind == FormatOp::Text && o.w < 0 ? it.s.size() : static_cast<size_t>(o.w);
      room(w);
      switch (o.kind) {
        case FormatOp::Int: putInt(out, it.i, o.w, o.d); break;
        case FormatOp::Fixed: putFixed(out, it.r, o.w, o.d); break;
        case FormatOp::Expo: putExpo(out, it.r, o.w, o.d); break;
        default:
          if (o.w < 0 || it.s.size() >= w)
            out.append(it.s, 0, w);
          else
            putField(out, it.s.data(), it.s.size(), o.w);
      }
      pos = out.size() - lineStart;
      ++item;
    } else if (o.kind == FormatOp::Skip) {
      pos += o.w;
    } else if (o.kind == FormatOp::Slash) {
      endRecord();
    } else {
      room(o.lit.size());
      out += o.lit;
      pos = out.size() - lineStart;
    }
    ++op;
  }
  endRecord();
  return records;
}

std::string formatRecords(const FormatSpec& f, const std::vector<OutItem>& items) {
  std::string out;
  appendRecords(f, items, out);
  return out;
}

bool RecordReader::nextLine() {
  if (in_) {
    if (!std::getline(*in_, lineBuf_)) return false;
    line_ = lineBuf_;
  } else {
    // As getline: a last line without its end is a line, nothing after the last end is none.
    if (at_ >= text_.size()) return false;
    const size_t nl = text_.find('\n', at_);
    const size_t end = nl == std::string::npos ? text_.size() : nl;
    line_ = std::string_view(text_).substr(at_, end - at_);
    at_ = nl == std::string::npos ? text_.size() : nl + 1;
  }
  if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
  ++record_;
  return true;
}

namespace {

std::string noBlanks(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != ' ' && c != '\t') t += c;
  return t;
}

// An Iw field of w characters: blanks anywhere are ignored, all blanks read 0, a sign may lead;
// the value must fit 32 bits.
bool parseInt(const char* p, int w, long long& v) {
  bool neg = false, sign = false, any = false;
  long long a = 0;
  for (int k = 0; k < w; ++k) {
    const char c = p[k];
    if (c == ' ' || c == '\t') continue;
    if (!any && !sign && (c == '+' || c == '-')) {
      sign = true;
      neg = c == '-';
      continue;
    }
    if (c < '0' || c > '9') return false;
    a = a * 10 + (c - '0');
    if (a > 2147483648LL) return false;
    any = true;
  }
  if (!any) {
    if (sign) return false;
    v = 0;
    return true;
  }
  v = neg ? -a : a;
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool parseReal(const std::string& field, int d, double& v, float& v32) {
  std::string s = noBlanks(field);
  if (s.empty()) {
    v = 0;
    v32 = 0;
    return true;
  }
  size_t k = 0;
  std::string sign;
  if (s[k] == '+' || s[k] == '-') sign = (s[k++] == '-') ? "-" : "";
  std::string intPart, fracPart;
  bool point = false;
  while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) intPart += s[k++];
  if (k < s.size() && s[k] == '.') {
    point = true;
    ++k;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) fracPart += s[k++];
  }
  if (intPart.empty() && fracPart.empty()) return false;
  long exp10 = 0;
  if (k < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[k])));
    if (c == 'E' || c == 'D' || c == 'Q') ++k;
    else if (c != '+' && c != '-') return false;
    bool eneg = false;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) eneg = s[k++] == '-';
    if (k == s.size()) return false;
    for (; k < s.size(); ++k) {
      if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
      exp10 = exp10 * 10 + (s[k] - '0');
      if (exp10 > 100000) return false;
    }
    if (eneg) exp10 = -exp10;
  }
  if (!point) exp10 -= d;  // implied decimals
  std::string num = sign + (intPart.empty() ? "0" : intPart) + "." + fracPart + "e" + std::to_string(exp10);
  v = std::strtod(num.c_str(), nullptr);
  v32 = std::strtof(num.c_str(), nullptr);
  return true;
}

}  // namespace

namespace {

// Where read() puts the values: the items themselves.
struct ItemSink {
  std::vector<InItem>& items;
  size_t count() const { return items.size(); }
  InItem::Kind kind(size_t k) const { return items[k].kind; }
  int len(size_t k) const { return items[k].len; }
  // Aw wider than the item keeps its rightmost characters; narrower, blanks follow.
  void text(size_t k, const char* s, int w) {
    InItem& it = items[k];
    if (w >= it.len) {
      it.s.assign(s + (w - it.len), static_cast<size_t>(it.len));
    } else {
      it.s.assign(s, static_cast<size_t>(w));
      it.s.append(static_cast<size_t>(it.len - w), ' ');
    }
  }
  long long* integer(size_t k) { return &items[k].i; }
  void real(size_t k, double r, float r32) {
    items[k].r = r;
    items[k].r32 = r32;
  }
};

// Single characters, then integers.
struct CharsAndIntsSink {
  size_t nchars, nints;
  char* chars;
  int* ints;
  long long value = 0;
  size_t pending = 0;  // the integer item whose value is in value
  size_t count() const { return nchars + nints; }
  InItem::Kind kind(size_t k) const { return k < nchars ? InItem::Text : InItem::Int; }
  int len(size_t) const { return 1; }
  void text(size_t k, const char* s, int w) { chars[k] = w >= 1 ? s[w - 1] : ' '; }
  long long* integer(size_t k) {
    flush();
    pending = k + 1;
    return &value;
  }
  void flush() {
    if (pending) ints[pending - 1 - nchars] = static_cast<int>(value);
    pending = 0;
  }
  void real(size_t, double, float) {}
};

}  // namespace

template <class Sink>
RecordReader::Result RecordReader::readWith(const FormatSpec& f, Sink& sink) {
  if (!nextLine()) return EndAtStart;
  const size_t nitems = sink.count();
  if (nitems != 0 && !f.hasData())
    throw FormatError("\"" + name_ + "\", record " + std::to_string(record_) + ": format " + f.text() +
                      " has no field for the values");
  const auto& ops = f.ops();
  size_t pos = 0, item = 0, op = 0;
  std::string padded;
  // The w characters of the field at pos: those of the line, blanks past its end.
  auto field = [&](int w) -> const char* {
    const size_t at = pos;
    pos += static_cast<size_t>(w);
    if (at + static_cast<size_t>(w) <= line_.size()) return line_.data() + at;
    padded.assign(static_cast<size_t>(w), ' ');
    if (at < line_.size()) padded.replace(0, line_.size() - at, line_.data() + at, line_.size() - at);
    return padded.data();
  };
  auto bad = [&](const std::string& why) {
    throw FormatError("\"" + name_ + "\", record " + std::to_string(record_) + ": " + why);
  };
  for (;;) {
    if (op == ops.size()) {
      if (item == nitems) break;
      if (!nextLine()) return EndInside;
      pos = 0;
      op = f.revertAt();
      continue;
    }
    const FormatOp& o = ops[op];
    if (o.isData()) {
      if (item == nitems) break;
      const InItem::Kind kind = sink.kind(item);
      size_t col = pos + 1;
      if (o.kind == FormatOp::Int) {
        if (kind != InItem::Int)
          bad("value " + std::to_string(item + 1) + " does not fit the descriptor " + descName(o));
        long long* v = sink.integer(item);
        const char c = pos < line_.size() ? line_[pos] : ' ';
        if (o.w == 1 && c >= '0' && c <= '9') {
          // The common one-column vote code.
          *v = c - '0';
          ++pos;
        } else {
          const char* s = field(o.w);
          if (!parseInt(s, o.w, *v))
            bad("\"" + std::string(s, static_cast<size_t>(o.w)) + "\" at column " + std::to_string(col) +
                " is not an integer for " + descName(o));
        }
      } else if (o.kind == FormatOp::Text) {
        if (kind != InItem::Text)
          bad("value " + std::to_string(item + 1) + " is a number but the format gives " + descName(o));
        const int w = o.w < 0 ? sink.len(item) : o.w;
        sink.text(item, field(w), w);
      } else {
        if (kind != InItem::Real)
          bad("value " + std::to_string(item + 1) + " does not fit the descriptor " + descName(o));
        const std::string s(field(o.w), static_cast<size_t>(o.w));
        double r;
        float r32;
        if (!parseReal(s, o.d, r, r32))
          bad("\"" + s + "\" at column " + std::to_string(col) + " is not a number for " + descName(o));
        sink.real(item, r, r32);
      }
      ++item;
    } else if (o.kind == FormatOp::Skip) {
      pos += o.w;
    } else if (o.kind == FormatOp::Slash) {
      if (!nextLine()) return EndInside;
      pos = 0;
    } else {
      pos += o.lit.size();
    }
    ++op;
  }
  return Ok;
}

RecordReader::Result RecordReader::read(const FormatSpec& f, std::vector<InItem>& items) {
  ItemSink sink{items};
  return readWith(f, sink);
}

RecordReader::Result RecordReader::readCharsAndInts(const FormatSpec& f, int nchars, char* chars, int nints,
                                                    int* ints) {
  CharsAndIntsSink sink{static_cast<size_t>(nchars), static_cast<size_t>(nints), chars, ints};
  const Result r = readWith(f, sink);
  sink.flush();
  return r;
}

}  // namespace spatialfit
