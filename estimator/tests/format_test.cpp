// The run-time format interpreter, for output against gfortran and hand
// answers, and for input against hand answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "format.h"
#include "testutil.h"

using namespace spatialfit;
using O = OutItem;

namespace {

struct OutCase {
  const char* fmt;
  std::vector<O> items;
  const char* fortranItems;  // the same items as Fortran expressions
};

std::vector<OutCase> outCases() {
  return {
      {"(F4.3)", {O::real(0.5)}, "0.5d0"},
      {"(F5.3)", {O::real(-0.5)}, "-0.5d0"},
      {"(F6.3)", {O::real(-0.0001)}, "-0.0001d0"},
      {"(F7.3)", {O::real(1234.5678)}, "1234.5678d0"},
      {"(F7.3)", {O::real(12345.678)}, "12345.678d0"},
      {"(F6.0)", {O::real(3.4)}, "3.4d0"},
      {"(F8.2)", {O::real(static_cast<double>(2.675f))}, "real(2.675,8)"},
      {"(F10.4)", {O::real(static_cast<double>(0.1f))}, "real(0.1,8)"},
      {"(F3.1)", {O::real(-0.04)}, "-0.04d0"},
      {"(I3)", {O::integer(12345)}, "12345"},
      {"(I5.3)", {O::integer(7)}, "7"},
      {"(I5.3)", {O::integer(-7)}, "-7"},
      {"(I5.0)", {O::integer(0)}, "0"},
      {"(I2.2,'.')", {O::integer(5)}, "5"},
      {"(4(I2.2,'.'))", {O::integer(9), O::integer(5), O::integer(30), O::integer(7)}, "9,5,30,7"},
      {"(E20.13)", {O::real(-123456.789)}, "-123456.789d0"},
      {"(E20.13)", {O::real(0.0)}, "0.0d0"},
      {"(E20.13)", {O::real(1.5e-7)}, "1.5d-7"},
      {"(A3)", {O::text("abcdef")}, "'abcdef'"},
      {"(A6)", {O::text("ab")}, "'ab'"},
      {"(A,5X)", {O::text("ab")}, "'ab'"},
      {"(A,5X,'|')", {O::text("ab")}, "'ab'"},
      {"(2I3,(I2,'x'))", {O::integer(1), O::integer(2), O::integer(3), O::integer(4), O::integer(5)}, "1,2,3,4,5"},
      {"(I3,2(I2,1X,I2))",
       {O::integer(1), O::integer(2), O::integer(3), O::integer(4), O::integer(5), O::integer(6), O::integer(7),
        O::integer(8), O::integer(9)},
       "1,2,3,4,5,6,7,8,9"},
      {"(I3/)", {O::integer(1)}, "1"},
      {"(I3,'lit')", {O::integer(1)}, "1"},
      {"(I3,'lit',I3,'end')", {O::integer(1)}, "1"},
      {"(3I3)", {O::integer(1)}, "1"},
      {"(' ROLL-CALLS READ=',I6,2X,'CUTOFF=',F6.3)", {O::integer(300), O::real(0.025)}, "300,0.025d0"},
      {"(1X,3I4,2I7,F14.4,3F9.4)",
       {O::integer(1), O::integer(2), O::integer(1), O::integer(0), O::integer(0), O::real(-12345.6789),
        O::real(0.8123), O::real(0.99), O::real(1.0)},
       "1,2,1,0,0,-12345.6789d0,0.8123d0,0.99d0,1.0d0"},
      {"(I5,2F13.4,3I4,4F9.4/34X,5F9.4)",
       {O::integer(1), O::real(-1.5), O::real(-1.25), O::integer(3), O::integer(12), O::integer(0), O::real(15.0),
        O::real(16.5), O::real(0.25), O::real(66.0)},
       "1,-1.5d0,-1.25d0,3,12,0,15.0d0,16.5d0,0.25d0,66.0d0"},
      {"(7X,'CONSTRAINED',7X,'UNCONSTRAINED'/1X,'OFF OPPOSITE',3X,'OFF SAME'/2X,I5,9X,I5,9X,I5)",
       {O::integer(3), O::integer(0), O::integer(997)}, "3,0,997"},
      {"(' R-SQUARES TRUE VS. REPRODUCED',2I4,2F7.3)", {O::integer(1), O::integer(2), O::real(0.5)}, "1,2,0.5d0"},
      {"(2F5.1)", {O::real(1), O::real(2), O::real(3)}, "1d0,2d0,3d0"},
      {"(I1)", {O::integer(-1)}, "-1"},
      {"(F5.1)", {O::real(-99.96)}, "-99.96d0"},
      // Fields whose decimals alone leave no room, and those just wide enough.
      {"(F8.9)", {O::real(0.5)}, "0.5d0"},
      {"(F8.8)", {O::real(0.0)}, "0.0d0"},
      {"(F3.2)", {O::real(0.5)}, "0.5d0"},
      {"(F3.2)", {O::real(-0.5)}, "-0.5d0"},
      {"(F1.0)", {O::real(0.25)}, "0.25d0"},
      {"(E9.4)", {O::real(0.5)}, "0.5d0"},
      {"(E9.4)", {O::real(-0.5)}, "-0.5d0"},
      {"(E8.4)", {O::real(0.0)}, "0.0d0"},
  };
}

}  // namespace

TEST(FormatOutput, MatchesGfortran) {
  if (!sftest::haveGfortran()) GTEST_SKIP() << "gfortran is not installed";
  auto cases = outCases();
  std::string dir = sftest::scratchDir("format_gfortran");
  std::ostringstream src;
  src << "program t\n  open(10, file='out.txt', status='replace')\n";
  for (const auto& c : cases) {
    src << "  write(10,\"" << c.fmt << "\") " << c.fortranItems << "\n";
    src << "  write(10,'(A)') '@@'\n";
  }
  src << "  close(10)\nend program\n";
  sftest::writeFile(dir + "/t.f90", src.str());
  std::string cmd = "cd '" + dir + "' && gfortran -ffree-line-length-none -o t t.f90 >gf.log 2>&1 && ./t";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << sftest::readFile(dir + "/gf.log");
  std::string all = sftest::readFile(dir + "/out.txt");
  size_t pos = 0;
  for (const auto& c : cases) {
    size_t end = all.find("@@\n", pos);
    ASSERT_NE(end, std::string::npos);
    std::string expect = all.substr(pos, end - pos);
    pos = end + 3;
    EXPECT_EQ(formatRecords(FormatSpec::parse(c.fmt), c.items), expect) << "format " << c.fmt;
  }
}

TEST(FormatOutput, HandAnswers) {
  struct Case {
    const char* fmt;
    std::vector<O> items;
    const char* expect;
  } cases[] = {
      {"(F4.3)", {O::real(0.5)}, ".500\n"},
      {"(F7.3)", {O::real(12345.678)}, "*******\n"},
      {"(I3)", {O::integer(1000)}, "***\n"},
      {"(22X,4(I2.2,'.'))", {O::integer(9), O::integer(5), O::integer(0), O::integer(42)},
       "                      09.05.00.42.\n"},
      {"(I3,2(I2,1X,I2))",
       {O::integer(1), O::integer(2), O::integer(3), O::integer(4), O::integer(5), O::integer(6), O::integer(7),
        O::integer(8), O::integer(9)},
       "  1 2  3 4  5\n 6  7 8  9\n"},
      {"(I2,'/'/)", {O::integer(4)}, " 4/\n\n"},
      {"(1X,2I7,2E20.13)", {O::integer(10), O::integer(400), O::real(-123456.5), O::real(0.75)},
       "      10    400-0.1234565000000E+06 0.7500000000000E+00\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatRecords(FormatSpec::parse(c.fmt), c.items), c.expect) << c.fmt;
}

TEST(FormatOutput, FieldsTooNarrowForTheirDecimalsAreAsterisksAtOnce) {
  struct Case {
    const char* fmt;
    std::vector<O> items;
    const char* expect;
  } cases[] = {
      {"(F8.77794)", {O::real(0.5)}, "********\n"},
      {"(F8.77794)", {O::real(-1e300)}, "********\n"},
      {"(F8.7)", {O::real(-0.5)}, "********\n"},   // the sign leaves no room
      {"(F8.7)", {O::real(0.5)}, ".5000000\n"},    // just fits without the leading zero
      {"(E12.77794)", {O::real(1.5e-7)}, "************\n"},
      {"(E12.7)", {O::real(-2.5)}, "************\n"},
      {"(E12.7)", {O::real(2.5)}, ".2500000E+01\n"},
      {"(I3,F4.100000,I3)", {O::integer(1), O::real(0.0), O::integer(2)}, "  1****  2\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatRecords(FormatSpec::parse(c.fmt), c.items), c.expect) << c.fmt;

  // Many such fields, records of ten.
  const std::vector<O> many(20000, O::real(0.125));
  const std::string out = formatRecords(FormatSpec::parse("(10F8.77794)"), many);
  EXPECT_EQ(out.size(), 2000u * 81u);
  EXPECT_EQ(out.substr(0, 81), std::string(80, '*') + "\n");
}

TEST(FormatParse, WidthsAndDecimalsBeyondTheBoundsAreRefused) {
  struct Case {
    const char* fmt;
    const char* words;  // in the message, with the format quoted
  } cases[] = {
      {"(F1001.2)", "format (F1001.2): a field width above 1000 (at column 3)"},
      {"(I5, 2I 100 000)", "format (I5, 2I 100 000): a field width above 1000 (at column 9)"},
      {"(A5000)", "format (A5000): a field width above 1000 (at column 3)"},
      {"(E2000.5)", "format (E2000.5): a field width above 1000 (at column 3)"},
      {"(F8.100001)", "format (F8.100001): more than 100000 decimals (at column 5)"},
      {"(F8.9999999)", "format (F8.9999999): number too large"},
  };
  for (const auto& c : cases) {
    try {
      FormatSpec::parse(c.fmt);
      ADD_FAILURE() << c.fmt << " was accepted";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
    }
  }
  // At the bounds themselves the formats are read.
  for (const char* fine : {"(F1000.999)", "(I1000.1000)", "(A1000)", "(E1000.100000)", "(2000X,I1)"})
    EXPECT_NO_THROW(FormatSpec::parse(fine)) << fine;
  // A group without descriptors, however often repeated, is read at once (it used to count the
  // repeats, 10^18 of them here).
  EXPECT_NO_THROW(FormatSpec::parse("(I2,1000000(1000000(1000000())))"));
}

TEST(FormatOutput, RecordsLongerThanTheBoundAreAnError) {
  // Skips and fields add up to more than a million characters.
  try {
    formatRecords(FormatSpec::parse("(1000(1000X),I5)"), {O::integer(1)});
    ADD_FAILURE() << "no error";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("makes a record longer than 1000000 characters"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(formatRecords(FormatSpec::parse("(999(1000X),I5)"), {O::integer(1)}), std::string(999000, ' ') + "    1\n");
}

TEST(FormatOutput, ItemThatDoesNotFitIsAnError) {
  EXPECT_THROW(formatRecords(FormatSpec::parse("(I5)"), {O::real(1.0)}), FormatError);
  EXPECT_THROW(formatRecords(FormatSpec::parse("(F5.1)"), {O::text("x")}), FormatError);
  EXPECT_THROW(formatRecords(FormatSpec::parse("('only text')"), {O::integer(1)}), FormatError);
}

TEST(FormatParse, BadFormatsAreRefused) {
  for (const char* bad : {"I5", "(I5", "(Q5)", "(F8)", "(I)", "('open)", "(A0)", "(E9.0)", "(99999(99999I1))"})
    EXPECT_THROW(FormatSpec::parse(bad), FormatError) << bad;
  // Blanks, lower case and text after the closing parenthesis are accepted.
  EXPECT_NO_THROW(FormatSpec::parse(" ( 3 6 a1 , 3x , 800 i1 )      "));
  EXPECT_NO_THROW(FormatSpec::parse("(I5) trailing words"));
}

namespace {

std::vector<InItem> readOne(const std::string& text, const char* fmt, std::vector<InItem> items,
                            RecordReader::Result* res = nullptr) {
  std::istringstream in(text);
  RecordReader r(in, "test.dat");
  auto got = r.read(FormatSpec::parse(fmt), items);
  if (res) *res = got;
  return items;
}

}  // namespace

TEST(FormatInput, Table) {
  // Implied decimals and explicit points.
  auto v = readOne("   15          5  0.5000\n", "(15F8.4)", {InItem::real(), InItem::real(), InItem::real()});
  EXPECT_DOUBLE_EQ(v[0].r, 0.0015);
  EXPECT_DOUBLE_EQ(v[1].r, 0.0005);
  EXPECT_DOUBLE_EQ(v[2].r, 0.5);
  v = readOne("  150000 1.5E+01  -2.5D0\n", "(3F8.4)", {InItem::real(), InItem::real(), InItem::real()});
  EXPECT_DOUBLE_EQ(v[0].r, 15.0);
  EXPECT_DOUBLE_EQ(v[1].r, 15.0);
  EXPECT_DOUBLE_EQ(v[2].r, -2.5);
  EXPECT_FLOAT_EQ(v[1].r32, 15.0f);
  // Blanks inside numbers are ignored; an empty field is zero; a short record reads blanks.
  v = readOne(" 1 2  -3    \n", "(I5,I4,I4,I3)", {InItem::integer(), InItem::integer(), InItem::integer(), InItem::integer()});
  EXPECT_EQ(v[0].i, 12);
  EXPECT_EQ(v[1].i, -3);
  EXPECT_EQ(v[2].i, 0);
  EXPECT_EQ(v[3].i, 0);
  // Characters: Aw wider than the item takes its rightmost characters.
  v = readOne("ABCDEF\n", "(A3,2A1)", {InItem::text(1), InItem::text(1), InItem::text(1)});
  EXPECT_EQ(v[0].s, "C");
  EXPECT_EQ(v[1].s, "D");
  EXPECT_EQ(v[2].s, "E");
  v = readOne("short\n", "(A)", {InItem::text(8)});
  EXPECT_EQ(v[0].s, "short   ");
  // Reversion with a repeat count, and '/' spreading one statement over lines.
  // Each reversion starts a new record and reads two values from the group.
  v = readOne("NM  12\n3456\n", "(2A1,2X,2(I1))",
              {InItem::text(1), InItem::text(1), InItem::integer(), InItem::integer(), InItem::integer(),
               InItem::integer()});
  EXPECT_EQ(v[2].i, 1);
  EXPECT_EQ(v[3].i, 2);
  EXPECT_EQ(v[4].i, 3);
  EXPECT_EQ(v[5].i, 4);
  v = readOne("AB 12\n 345\r\n", "(2A1,1X,2I1/1X,3I1)",
              {InItem::text(1), InItem::text(1), InItem::integer(), InItem::integer(), InItem::integer(),
               InItem::integer(), InItem::integer()});
  EXPECT_EQ(v[6].i, 5);
}

TEST(FormatInput, EndOfFileAndErrors) {
  RecordReader::Result res;
  readOne("", "(I5)", {InItem::integer()}, &res);
  EXPECT_EQ(res, RecordReader::EndAtStart);
  readOne("AB 12\n", "(2A1,1X,2I1/1X,3I1)",
          {InItem::text(1), InItem::text(1), InItem::integer(), InItem::integer(), InItem::integer()}, &res);
  EXPECT_EQ(res, RecordReader::EndInside);

  std::istringstream in("   12\n  1x3\n");
  RecordReader r(in, "votes.dat");
  std::vector<InItem> items{InItem::integer()};
  ASSERT_EQ(r.read(FormatSpec::parse("(I5)"), items), RecordReader::Ok);
  try {
    r.read(FormatSpec::parse("(I5)"), items);
    FAIL() << "no error";
  } catch (const FormatError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("\"votes.dat\", record 2"), std::string::npos) << m;
  }
  std::istringstream in2("abc\n");
  RecordReader r2(in2, "start.dat");
  std::vector<InItem> num{InItem::real()};
  EXPECT_THROW(r2.read(FormatSpec::parse("(F8.4)"), num), FormatError);
}
