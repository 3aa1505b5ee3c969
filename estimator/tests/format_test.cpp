// The run-time format interpreter, for output against gfortran and hand
// answers, and for input against hand answers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "format.h"
#include "testutil.h"

using namespace spatialfit;
using O = OutItem;

namespace {

// One output case, held in two forms. The items go to formatRecords and fortranItems is pasted
// into a Fortran source, so both must denote the same values of the same kind: doubles carry a d
// exponent, and a float widened to double, such as 2.675f, is written real(2.675,8).
struct OutCase {
  const char* fmt;
  std::vector<O> items;
  const char* fortranItems;  // the same items as Fortran expressions
};

// The table holds no expected text, because the gfortran program supplies it when the test runs. A
// format is pasted between double quotes there, so it may contain apostrophes but no double quote.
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

// One Fortran program writes the whole table to out.txt, with a marker record after each case. The
// file is then cut at the markers and each piece compared with what formatRecords gives. A machine
// without gfortran skips this, and the hand-answer tests below still cover the formatter there.
TEST(FormatOutput, MatchesGfortran) {
  if (!sftest::haveGfortran()) GTEST_SKIP() << "gfortran is not installed";
  auto cases = outCases();
  std::string dir = sftest::scratchDir("format_gfortran");
  std::ostringstream src;
  src << "program t\n  open(10, file='out.txt', status='replace')\n";
  for (const auto& c : cases) {
    src << "  write(10,\"" << c.fmt << "\") " << c.fortranItems << "\n";
    // Cases differ in how many records they write: "(I3/)" adds an empty one and "(2F5.1)" with
    // three items takes two. The marker line, not a line count, therefore separates them, and no
    // case may itself print a record ending in "@@".
    src << "  write(10,'(A)') '@@'\n";
  }
  src << "  close(10)\nend program\n";
  sftest::writeFile(dir + "/t.f90", src.str());
  // The cd keeps the program, the log and out.txt inside the scratch directory. The option lifts
  // gfortran's limit of 132 characters on a free-form source line, so a new case needs no line
  // breaking. Because the steps are joined by &&, a failed compilation also gives a nonzero
  // status.
  std::string cmd = "cd '" + dir + "' && gfortran -ffree-line-length-none -o t t.f90 >gf.log 2>&1 && ./t";
  // Fatal, since without a completed run there is no output to cut up; the compiler's messages are
  // shown as the reason.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << sftest::readFile(dir + "/gf.log");
  std::string all = sftest::readFile(dir + "/out.txt");
  size_t pos = 0;
  for (const auto& c : cases) {
    size_t end = all.find("@@\n", pos);
    // This must stop the test: with end at npos, the sum end + 3 would wrap round to 2 and the
    // next search would start near the top of the file again.
    ASSERT_NE(end, std::string::npos);
    // The piece keeps the newline of its last record, because formatRecords also ends its records
    // with one.
    std::string expect = all.substr(pos, end - pos);
    // Steps over the two marker characters and their newline.
    pos = end + 3;
    EXPECT_EQ(formatRecords(FormatSpec::parse(c.fmt), c.items), expect) << "format " << c.fmt;
  }
}

// These answers need no compiler. In "(I3,2(I2,1X,I2))" the first record uses up items 1 to 5; the
// format then reverts to the last group together with its repeat count 2, so items 6 to 9 share
// the second record. In "(I2,'/'/)" the quoted slash is text, while the bare one ends the record
// and leaves an empty second one.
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

// Some widths worked out: 99.9996 rounds to 100.000, seven characters for a field of six, hence
// asterisks. -0.5 in F4.3 needs sign, point and three digits, five for four. "Infinity" just fills
// F8.1, but with a minus it would need nine, so the short "-Inf" appears. In I6.5 the five digits
// do not include the sign, which is why I5.5 overflows for -12.
TEST(FormatOutput, FixedAndIntegerFieldsCharacterByCharacter) {
  // Each value as the field shows it: the exact binary value rounded at the last decimal (a
  // true tie to the even digit), the sign of a negative value that rounds to zero, no sign for
  // zero itself, the optional leading zero, widths just wide enough and one too narrow.
  struct Case {
    const char* fmt;
    O item;
    // Without the newline that ends the record; the loop below appends it.
    const char* expect;
  } cases[] = {
      {"(F5.2)", O::real(0.125), " 0.12"},  // ties: 0.125 and 0.375 are exact
      {"(F5.2)", O::real(0.375), " 0.38"},
      {"(F6.2)", O::real(-0.125), " -0.12"},
      {"(F4.0)", O::real(2.5), "  2."},
      {"(F4.0)", O::real(3.5), "  4."},
      {"(F3.0)", O::real(0.5), " 0."},
      {"(F3.0)", O::real(0.4), " 0."},
      {"(F4.0)", O::real(-0.4), " -0."},
      {"(F6.2)", O::real(2.675), "  2.67"},  // stored a little below 2.675
      {"(F5.2)", O::real(1.005), " 1.00"},
      {"(F7.3)", O::real(0.0005), "  0.001"},  // stored a little above
      {"(F6.3)", O::real(9.9996), "10.000"},   // the carry runs into a new digit
      {"(F6.3)", O::real(99.9996), "******"},
      {"(F6.3)", O::real(-0.0), " 0.000"},
      {"(F6.3)", O::real(-0.0004), "-0.000"},
      {"(F7.3)", O::real(-1e-300), " -0.000"},
      {"(F6.3)", O::real(5e-324), " 0.000"},
      {"(F5.3)", O::real(-0.5), "-.500"},
      {"(F4.3)", O::real(-0.5), "****"},
      {"(F7.3)", O::real(-12.3456), "-12.346"},
      {"(F6.3)", O::real(-12.3456), "******"},
      {"(F8.4)", O::real(static_cast<double>(0.1f)), "  0.1000"},
      {"(F7.3)", O::real(static_cast<double>(-0.9995f)), " -0.999"},  // the float is below -0.9995
      {"(F10.2)", O::real(1234567.0), "1234567.00"},
      {"(F10.2)", O::real(12345678.0), "**********"},
      {"(F20.0)", O::real(2251799813685248.5), "   2251799813685248."},
      {"(F20.0)", O::real(2251799813685249.5), "   2251799813685250."},
      {"(F30.2)", O::real(1e20), "      100000000000000000000.00"},
      {"(F21.18)", O::real(0.1), " 0.100000000000000006"},
      {"(F22.19)", O::real(0.1), " 0.1000000000000000056"},
      {"(F9.3)", O::real(std::nan("")), "      NaN"},
      {"(F8.1)", O::real(HUGE_VAL), "Infinity"},
      {"(F8.1)", O::real(-HUGE_VAL), "    -Inf"},
      {"(F2.1)", O::real(HUGE_VAL), "**"},
      {"(I5)", O::integer(-1234), "-1234"},
      {"(I4)", O::integer(-1234), "****"},
      {"(I6.5)", O::integer(-12), "-00012"},
      {"(I5.5)", O::integer(-12), "*****"},
      {"(I2.2)", O::integer(5), "05"},
      {"(I3.0)", O::integer(0), "   "},
      {"(I1)", O::integer(0), "0"},
      {"(I20)", O::integer(-9223372036854775807LL - 1), "-9223372036854775808"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatRecords(FormatSpec::parse(c.fmt), {c.item}), std::string(c.expect) + "\n") << c.fmt;

  // Reversion, a skip before a field and text fields, in one record set.
  EXPECT_EQ(formatRecords(FormatSpec::parse("(I2,2X,A3,2A1,(F5.1))"),
                          {O::integer(7), O::text("abcd"), O::text("x"), O::text(""), O::real(-1.25),
                           O::real(0.05), O::real(1e6)}),
            " 7  abcx  -1.2\n  0.1\n*****\n");
}

// Without its optional leading zero, an F field needs d + 1 characters for the point and d
// decimals, plus one for a minus, so a width below that overflows whatever the value. E adds four
// for the exponent: .2500000E+01 is 1 + 7 + 4 = 12 and just fits E12.7, while -2.5 would need 13.
// The last case shows that an overflow fills its own field and leaves its neighbours alone.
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
  // 20000 items at ten per record make 2000 records, each of 80 asterisks and a newline.
  EXPECT_EQ(out.size(), 2000u * 81u);
  EXPECT_EQ(out.substr(0, 81), std::string(80, '*') + "\n");
}

// Columns in the messages count from 1 and point at the first digit of the offending number.
// Blanks inside a number are skipped, so "100 000" is read as 100000 and reported at column 9,
// where its first digit stands. 9999999 gets a different message from 100001: it is refused as a
// number, not as a count of decimals.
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
    // A try block instead of EXPECT_THROW, because the wording of the message is checked as well
    // as the type. ADD_FAILURE does not end the test, so the remaining formats are still tried.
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
    // 1000 groups of 1000 blanks reach the bound exactly, and the I5 field takes the record to
    // 1000005 characters. Parsing and formatting both happen inside the try, so the test fixes the
    // message and not which of the two raises it.
    formatRecords(FormatSpec::parse("(1000(1000X),I5)"), {O::integer(1)});
    ADD_FAILURE() << "no error";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("makes a record longer than 1000000 characters"), std::string::npos)
        << e.what();
  }
  // One group fewer gives 999000 blanks and five characters for the field, which stays within the
  // bound.
  EXPECT_EQ(formatRecords(FormatSpec::parse("(999(1000X),I5)"), {O::integer(1)}), std::string(999000, ' ') + "    1\n");
}

TEST(FormatOutput, ItemThatDoesNotFitIsAnError) {
  EXPECT_THROW(formatRecords(FormatSpec::parse("(I5)"), {O::real(1.0)}), FormatError);
  EXPECT_THROW(formatRecords(FormatSpec::parse("(F5.1)"), {O::text("x")}), FormatError);
  // No descriptor here can take the item, so reverting to the start of the format would repeat the
  // text without end; it has to be an error.
  EXPECT_THROW(formatRecords(FormatSpec::parse("('only text')"), {O::integer(1)}), FormatError);
}

TEST(FormatParse, BadFormatsAreRefused) {
  for (const char* bad : {"I5", "(I5", "(Q5)", "(F8)", "(I)", "('open)", "(A0)", "(E9.0)", "(99999(99999I1))"})
    EXPECT_THROW(FormatSpec::parse(bad), FormatError) << bad;
  // Blanks, lower case and text after the closing parenthesis are accepted.
  EXPECT_NO_THROW(FormatSpec::parse(" ( 3 6 a1 , 3x , 800 i1 )      "));
  // The closing parenthesis that matches the first one ends the format, so a start file line may
  // carry a remark behind it.
  EXPECT_NO_THROW(FormatSpec::parse("(I5) trailing words"));
}

namespace {

// Performs a single read on a fresh reader. The items come in by value: they tell the reader which
// kind, and for text which length, to expect, and the filled copy is returned. The outcome of the
// read is handed out only when res is given.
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
  // With no point in the field, F8.4 puts the last four digits behind it: 15 becomes 15 / 10^4 =
  // 0.0015. The blanks after the 15 do not count as zeros.
  EXPECT_DOUBLE_EQ(v[0].r, 0.0015);
  EXPECT_DOUBLE_EQ(v[1].r, 0.0005);
  EXPECT_DOUBLE_EQ(v[2].r, 0.5);
  v = readOne("  150000 1.5E+01  -2.5D0\n", "(3F8.4)", {InItem::real(), InItem::real(), InItem::real()});
  // 150000 has no point and is scaled to 15. The two fields after it have one, which overrides the
  // 4 of F8.4, and D is accepted as an exponent letter like E.
  EXPECT_DOUBLE_EQ(v[0].r, 15.0);
  EXPECT_DOUBLE_EQ(v[1].r, 15.0);
  EXPECT_DOUBLE_EQ(v[2].r, -2.5);
  // The item also carries the value in single precision.
  EXPECT_FLOAT_EQ(v[1].r32, 15.0f);
  // Blanks inside numbers are ignored; an empty field is zero; a short record reads blanks.
  v = readOne(" 1 2  -3    \n", "(I5,I4,I4,I3)", {InItem::integer(), InItem::integer(), InItem::integer(), InItem::integer()});
  // The fields are " 1 2 ", " -3 ", three blanks that run past the end of the line, and one wholly
  // beyond it.
  EXPECT_EQ(v[0].i, 12);
  EXPECT_EQ(v[1].i, -3);
  EXPECT_EQ(v[2].i, 0);
  EXPECT_EQ(v[3].i, 0);
  // Characters: Aw wider than the item takes its rightmost characters.
  v = readOne("ABCDEF\n", "(A3,2A1)", {InItem::text(1), InItem::text(1), InItem::text(1)});
  EXPECT_EQ(v[0].s, "C");
  EXPECT_EQ(v[1].s, "D");
  EXPECT_EQ(v[2].s, "E");
  // A without a width takes the length of the item, here 8, and the five characters present are
  // padded with blanks on the right.
  v = readOne("short\n", "(A)", {InItem::text(8)});
  EXPECT_EQ(v[0].s, "short   ");
  // Reversion with a repeat count, and '/' spreading one statement over lines.
  // Each reversion starts a new record and reads two values from the group.
  v = readOne("NM  12\n3456\n", "(2A1,2X,2(I1))",
              {InItem::text(1), InItem::text(1), InItem::integer(), InItem::integer(), InItem::integer(),
               InItem::integer()});
  // The names and the first two digits come from line one. Items remain, so the reader goes to the
  // next line and reverts to 2(I1), which takes 3 and 4; the 5 and 6 of that line stay unread.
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
  // Running out before a first record is the normal end of a file and must be told apart from
  // running out in the middle of a statement, tested next.
  readOne("", "(I5)", {InItem::integer()}, &res);
  EXPECT_EQ(res, RecordReader::EndAtStart);
  // The first line serves four items; the fifth lies behind the slash, on a line that does not
  // exist.
  readOne("AB 12\n", "(2A1,1X,2I1/1X,3I1)",
          {InItem::text(1), InItem::text(1), InItem::integer(), InItem::integer(), InItem::integer()}, &res);
  EXPECT_EQ(res, RecordReader::EndInside);

  std::istringstream in("   12\n  1x3\n");
  RecordReader r(in, "votes.dat");
  std::vector<InItem> items{InItem::integer()};
  // This read must succeed for the bad field to be in record 2, the number the message is expected
  // to give.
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

TEST(FormatInput, CharactersAndIntegersFromAStreamOrTheWholeText) {
  // The data file's reading: single characters, then integers; a short record reads blanks (0),
  // a last line without its end is a record, "\r\n" ends a line like "\n".
  const std::string text = "AB 123\r\nCD 4\nEF 56789";
  // The same checks run on a reader over a stream and on one given the whole text, so that both
  // ways of construction keep to the same rules for line ends and short records.
  for (bool whole : {false, true}) {
    std::istringstream in(text);
    RecordReader r = whole ? RecordReader(text, "votes.dat") : RecordReader(in, "votes.dat");
    const FormatSpec f = FormatSpec::parse("(2A1,1X,3I1)");
    // Two characters are asked for, so the third element keeps the terminator set here, which
    // std::string(name) below relies on.
    char name[3] = "??";
    // Starting from -1 tells a value that was never stored from the 0 that a blank field yields.
    int v[3] = {-1, -1, -1};
    ASSERT_EQ(r.readCharsAndInts(f, 2, name, 3, v), RecordReader::Ok);
    EXPECT_EQ(std::string(name), "AB");
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(r.readCharsAndInts(f, 2, name, 3, v), RecordReader::Ok);
    EXPECT_EQ(std::string(name), "CD");
    // "CD 4" ends at column 4, so columns 5 and 6 read as blanks.
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{4, 0, 0}));
    ASSERT_EQ(r.readCharsAndInts(f, 2, name, 3, v), RecordReader::Ok);
    EXPECT_EQ(std::string(name), "EF");
    // The format asks for three digits, so the 8 and 9 at the end of the line are ignored.
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(r.readCharsAndInts(f, 2, name, 3, v), RecordReader::EndAtStart);
    // The attempt that met the end of the file is not counted as a record.
    EXPECT_EQ(r.record(), 3);
  }
  // One legislator over two lines; the file ends inside the second.
  for (bool whole : {false, true}) {
    const std::string two = "NM 12\n 345\nXY 6\n";
    std::istringstream in(two);
    RecordReader r = whole ? RecordReader(two, "votes.dat") : RecordReader(in, "votes.dat");
    const FormatSpec f = FormatSpec::parse("(2A1,1X,2I1/1X,3I1)");
    char name[3] = "??";
    int v[5] = {};
    ASSERT_EQ(r.readCharsAndInts(f, 2, name, 5, v), RecordReader::Ok);
    EXPECT_EQ(std::string(name), "NM");
    EXPECT_EQ(std::vector<int>(v, v + 5), (std::vector<int>{1, 2, 3, 4, 5}));
    // "XY 6" satisfies the part before the slash, and then no line is left for the other three
    // values.
    EXPECT_EQ(r.readCharsAndInts(f, 2, name, 5, v), RecordReader::EndInside);
  }
  // A value that is no integer names the file, the record and the column.
  RecordReader bad(std::string("AB 123\nCD 1x3\n"), "votes.dat");
  char name[3];
  int v[3];
  const FormatSpec f = FormatSpec::parse("(2A1,1X,3I1)");
  // The reader was built from a temporary string that no longer exists at this point, so these
  // reads depend on it holding the text itself.
  ASSERT_EQ(bad.readCharsAndInts(f, 2, name, 3, v), RecordReader::Ok);
  try {
    bad.readCharsAndInts(f, 2, name, 3, v);
    ADD_FAILURE() << "no error";
  } catch (const FormatError& e) {
    // In "CD 1x3" the name takes columns 1 and 2, 1X skips column 3, and the digits start at 4,
    // which puts the x at column 5.
    EXPECT_NE(std::string(e.what()).find("\"votes.dat\", record 2: \"x\" at column 5 is not an integer for I1"),
              std::string::npos)
        << e.what();
  }
}
