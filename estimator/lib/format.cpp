#include "format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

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

std::string fitField(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return std::string(w, '*');
  return std::string(w - s.size(), ' ') + s;
}

std::string nonFinite(double v, int w) {
  if (std::isnan(v)) return fitField("NaN", w);
  std::string s = v < 0 ? "-" : "";
  s += (w >= static_cast<int>(s.size()) + 8) ? "Infinity" : "Inf";
  return fitField(s, w);
}

std::string fmtInt(long long v, int w, int m) {
  unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::string digits = std::to_string(a);
  if (m == 0 && v == 0) digits.clear();
  if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, m - digits.size(), '0');
  if (v < 0) digits.insert(0, 1, '-');
  return fitField(digits, w);
}

std::string fmtFixed(double v, int w, int d) {
  if (!std::isfinite(v)) return nonFinite(v, w);
  // The shortest field is the point and d digits (the leading zero is optional, unless it is the
  // only digit), after the sign: when even that is wider than w the field is asterisks, whatever
  // the digits would be.
  if (static_cast<long long>(d) + 1 + (d == 0 ? 1 : 0) + (v < 0 ? 1 : 0) > w) return std::string(w, '*');
  std::vector<char> buf(static_cast<size_t>(d) + 340);
  std::snprintf(buf.data(), buf.size(), "%.*f", d, std::fabs(v));
  std::string s = buf.data();
  if (d == 0) s += '.';
  bool neg = v < 0;
  int need = static_cast<int>(s.size()) + (neg ? 1 : 0);
  // The leading zero is optional when decimals follow.
  if (need > w && d > 0 && s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  if (neg) s.insert(0, 1, '-');
  return fitField(s, w);
}

std::string fmtExpo(double v, int w, int d) {
  if (!std::isfinite(v)) return nonFinite(v, w);
  // The shortest field: the point, d digits and four of the exponent, after the sign.
  if (static_cast<long long>(d) + 5 + (v < 0 ? 1 : 0) > w) return std::string(w, '*');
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
    return std::string(w, '*');
  }
  std::string s = "0." + digits + ex;
  bool neg = v < 0;
  if (static_cast<int>(s.size()) + (neg ? 1 : 0) > w) s.erase(0, 1);
  if (neg) s.insert(0, 1, '-');
  return fitField(s, w);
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
  static std::mutex mu;
  static std::map<std::string, std::unique_ptr<FormatSpec>> cache;
  std::lock_guard<std::mutex> lock(mu);
  auto& slot = cache[text];
  if (!slot) slot = std::make_unique<FormatSpec>(FormatSpec::parse(text));
  return *slot;
}

std::string formatRecords(const FormatSpec& f, const std::vector<OutItem>& items) {
  if (!items.empty() && !f.hasData())
    throw FormatError("format " + f.text() + " has no field for the items");
  std::string out, line;
  size_t pos = 0;
  auto put = [&](const std::string& s) {
    if (pos + s.size() > kMaxRecordLength)
      throw FormatError("format " + f.text() + " makes a record longer than " + std::to_string(kMaxRecordLength) +
                        " characters");
    if (pos > line.size()) line.append(pos - line.size(), ' ');
    line += s;
    pos = line.size();
  };
  auto endRecord = [&] {
    out += line;
    out += '\n';
    line.clear();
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
      switch (o.kind) {
        case FormatOp::Int: put(fmtInt(it.i, o.w, o.d)); break;
        case FormatOp::Fixed: put(fmtFixed(it.r, o.w, o.d)); break;
        case FormatOp::Expo: put(fmtExpo(it.r, o.w, o.d)); break;
        default:
          if (o.w < 0)
            put(it.s);
          else if (static_cast<int>(it.s.size()) >= o.w)
            put(it.s.substr(0, o.w));
          else
            put(std::string(o.w - it.s.size(), ' ') + it.s);
      }
      ++item;
    } else if (o.kind == FormatOp::Skip) {
      pos += o.w;
    } else if (o.kind == FormatOp::Slash) {
      endRecord();
    } else {
      put(o.lit);
    }
    ++op;
  }
  endRecord();
  return out;
}

bool RecordReader::nextLine(std::string& line) {
  if (!std::getline(in_, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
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

bool parseInt(const std::string& field, long long& v) {
  std::string s = noBlanks(field);
  if (s.empty()) {
    v = 0;
    return true;
  }
  size_t k = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    k = 1;
  }
  if (k == s.size()) return false;
  long long a = 0;
  for (; k < s.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    a = a * 10 + (s[k] - '0');
    if (a > 2147483648LL) return false;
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

RecordReader::Result RecordReader::read(const FormatSpec& f, std::vector<InItem>& items) {
  std::string line;
  if (!nextLine(line)) return EndAtStart;
  if (!items.empty() && !f.hasData())
    throw FormatError("\"" + name_ + "\", record " + std::to_string(record_) + ": format " + f.text() +
                      " has no field for the values");
  const auto& ops = f.ops();
  size_t pos = 0, item = 0, op = 0;
  auto field = [&](int w) {
    std::string s = pos < line.size() ? line.substr(pos, w) : std::string();
    if (static_cast<int>(s.size()) < w) s.append(w - s.size(), ' ');
    pos += w;
    return s;
  };
  auto bad = [&](const std::string& why) {
    throw FormatError("\"" + name_ + "\", record " + std::to_string(record_) + ": " + why);
  };
  for (;;) {
    if (op == ops.size()) {
      if (item == items.size()) break;
      if (!nextLine(line)) return EndInside;
      pos = 0;
      op = f.revertAt();
      continue;
    }
    const FormatOp& o = ops[op];
    if (o.isData()) {
      if (item == items.size()) break;
      InItem& it = items[item];
      size_t col = pos + 1;
      if (o.kind == FormatOp::Text) {
        if (it.kind != InItem::Text)
          bad("value " + std::to_string(item + 1) + " is a number but the format gives " + descName(o));
        int w = o.w < 0 ? it.len : o.w;
        std::string s = field(w);
        it.s = w >= it.len ? s.substr(w - it.len) : s + std::string(it.len - w, ' ');
      } else if (o.kind == FormatOp::Int) {
        if (it.kind != InItem::Int)
          bad("value " + std::to_string(item + 1) + " does not fit the descriptor " + descName(o));
        std::string s = field(o.w);
        if (!parseInt(s, it.i))
          bad("\"" + s + "\" at column " + std::to_string(col) + " is not an integer for " + descName(o));
      } else {
        if (it.kind != InItem::Real)
          bad("value " + std::to_string(item + 1) + " does not fit the descriptor " + descName(o));
        std::string s = field(o.w);
        if (!parseReal(s, o.d, it.r, it.r32))
          bad("\"" + s + "\" at column " + std::to_string(col) + " is not a number for " + descName(o));
      }
      ++item;
    } else if (o.kind == FormatOp::Skip) {
      pos += o.w;
    } else if (o.kind == FormatOp::Slash) {
      if (!nextLine(line)) return EndInside;
      pos = 0;
    } else {
      pos += o.lit.size();
    }
    ++op;
  }
  return Ok;
}

}  // namespace spatialfit
