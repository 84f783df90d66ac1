// The bridge to the host's objects, through a small text-engine object of the test's own: case-
// insensitive members, property get and put, indexed put, calls without parentheses, optional and
// ByRef arguments, host errors in Err, CreateObject through the host's factory, object identity.
#include "tests/automation/vbscript/scriptrun.h"

#include "automation/vbscript/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using vbs::Access;
using vbs::sameName;
using vbs::Value;

// Test object whose invoke dispatches on the member name through sameName and logs every call. Any
// name or access it does not handle fails with NoSuchMember, which scripts see as 438.
class Books : public vbs::Object {
public:
    std::u16string typeName() const override { return u"IQuorelTesto"; }

    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        // Each call is logged as the name as the script spelled it, the access as a number, and
        // the argument count. An indexed put of LIBRO(1) logs "LIBRO/2/2", counting both the index
        // and the value.
        calls.push_back(vbstest::utf8(name) + "/" + std::to_string(static_cast<int>(access)) + "/" +
                        std::to_string(args.size()));
        if (sameName(name, u"Libro")) {  // indexed property
            const int i = vbs::toLong(args[0]);
            if (access == Access::Put) {
                names[i] = vbs::toString(args[1]);
                return {};
            }
            // The count check comes first, so reading an unset index returns an empty string
            // without adding an entry.
            return Value::string(names.count(i) ? names[i] : u"");
        }
        if (sameName(name, u"FormatoTesto")) {  // property keeping the low byte, 1..3 only
            if (access == Access::Put) {
                // 258 & 0xFF is 2, which is kept. 7 is outside 1..3 and leaves the previous value,
                // so the script prints 2 twice.
                const int v = vbs::toLong(args[0]) & 0xFF;
                if (v >= 1 && v <= 3)
                    format = v;
                return {};
            }
            return Value::integer(static_cast<int16_t>(format));
        }
        // Libro and FormatoTesto are the only members that accept Put. After them, any put or Set
        // fails; HostErrorsReachErr shows "nParole = 5" giving 438.
        if (access == Access::Put || access == Access::PutRef)
            vbs::fail(vbs::err::NoSuchMember);
        if (sameName(name, u"nParole"))
            return Value::longValue(12345);
        if (sameName(name, u"Distruggi")) {
            ++destroyed;
            return {};
        }
        if (sameName(name, u"FormattaRiferimento")) {  // optional second argument, default 1
            // A second argument that is absent or Missing gives book 1, so "Gv" becomes "Gv@1" and
            // ("Gv", 43) becomes "Gv@43".
            const int book = args.size() > 1 && !args[1].isMissing() ? vbs::toLong(args[1]) : 1;
            return Value::string(vbs::toString(args[0]) + u"@" + vbs::fromAscii(std::to_string(book)));
        }
        if (sameName(name, u"RicercaE")) {  // third argument is an out parameter
            if (args.size() != 3)
                vbs::fail(vbs::err::WrongArguments);
            // Writing args[2] hands the value back through the caller's variable or array element:
            // 3 for an empty first argument, 1 otherwise.
            args[2] = Value::integer(vbs::toString(args[0]).empty() ? 3 : 1);
            return Value::string(u"{\\rtf1}");
        }
        if (sameName(name, u"Brano")) {
            // With bound false the call fails with the host's own source and text. These reach the
            // script with number -2147352567, as HostErrorsReachErr expects.
            if (!bound)
                vbs::failFromHost(u"Quorel.QuorelTesto", u"oggetto senza motore");
            return Value::string(u"passage " + vbs::toString(args[0]));
        }
        // A C++ exception that is not a script error still reaches Err, as number 51 in
        // HostErrorsReachErr.
        if (sameName(name, u"Rompe"))
            throw std::runtime_error("not a script error");
        // Returning the object's own shared pointer is what makes "same Is t" true.
        if (sameName(name, u"Io"))
            return Value::object(shared_from_this());
        vbs::fail(vbs::err::NoSuchMember);
    }

    // Values stored by puts to Libro, keyed by index.
    std::map<int, std::u16string> names;
    std::vector<std::string> calls;
    // Kept within 1..3 by puts to FormatoTesto.
    int format = 1;
    // Number of Distruggi calls.
    int destroyed = 0;
    // When false, Brano fails with a host error.
    bool bound = true;
};

// Each test gets its own interpreter, with Books registered as QuorelTesto and a Printer as Out.
// The host factory captures this, so it logs into created and hands back books.
struct Fixture {
    std::shared_ptr<Books> books = std::make_shared<Books>();
    std::shared_ptr<vbstest::Printer> out = std::make_shared<vbstest::Printer>();
    std::vector<std::string> created;
    vbs::Interpreter in{host()};

    vbs::Host host()
    {
        vbs::Host h;
        h.createObject = [this](const std::u16string& progId) -> std::shared_ptr<vbs::Object> {
            created.push_back(vbstest::utf8(progId));
            // Any other progId gets nullptr, which the script sees as error 429.
            return sameName(progId, u"Quorel.QuorelTesto") ? books : nullptr;
        };
        return h;
    }

    Fixture()
    {
        in.addObject(u"QuorelTesto", books);
        in.addObject(u"Out", out);
    }

    // Compiles the code and returns its error if there is one. Otherwise it runs the procedure
    // Main and returns that error, or nothing.
    std::optional<vbs::ScriptError> run(std::string_view code)
    {
        if (auto e = in.addCode(vbstest::utf16(code)))
            return e;
        return in.run(u"Main");
    }
};

TEST(VbsHostBridge, MembersPropertiesAndArguments)
{
    Fixture f;
    // The mixed-case spellings, such as quoreltesto.LIBRO, show that object and member names match
    // without regard to case. RicercaE fills its third argument both when called with parentheses
    // and when called as a statement.
    const auto e =
        f.run("Sub Main()\n"
              "  quoreltesto.LIBRO(1) = \"Genesi\"\n"
              "  Out.Print QuorelTesto.Libro(1), QuorelTesto.nParole + 1\n"
              "  QuorelTesto.FormatoTesto = 258\n"
              "  Out.Print QuorelTesto.FormatoTesto\n"
              "  QuorelTesto.FormatoTesto = 7\n"
              "  Out.Print QuorelTesto.FormatoTesto\n"
              "  QuorelTesto.Distruggi\n"
              "  Out.Print QuorelTesto.FormattaRiferimento(\"Gv\"), QuorelTesto.FormattaRiferimento(\"Gv\", 43)\n"
              "  doc = QuorelTesto.RicercaE(\"(dio\", \"\", e)\n"
              "  Out.Print doc, e\n"
              "  QuorelTesto.RicercaE \"\", \"\", e2\n"
              "  Out.Print e2\n"
              "  Dim codes(1)\n"
              "  QuorelTesto.RicercaE \"\", \"\", codes(1)\n"
              "  Out.Print codes(1)\n"
              "End Sub\n");
    ASSERT_FALSE(e.has_value()) << vbstest::utf8(e->description) << " line " << e->line;
    // Reading along: "Genesi" and 12345 + 1, FormatoTesto 2 twice, the default and the given book,
    // then doc and e = 1, then 3 for e2 and 3 for codes(1).
    EXPECT_EQ(f.out->text, "Genesi12346|2|2|Gv@1Gv@43|{\\rtf1}1|3|3|");
    EXPECT_EQ(f.books->destroyed, 1);
    EXPECT_EQ(f.books->calls.front(), "LIBRO/2/2") << "indexed put: index, then value";
}

TEST(VbsHostBridge, HostErrorsReachErr)
{
    Fixture f;
    f.books->bound = false;
    // Resume Next keeps each failure in Err: the host error's number, source and text; 438 for an
    // unknown member and for a put on a read-only one; and 51 for the C++ exception.
    auto e = f.run("Sub Main()\n"
                   "  On Error Resume Next\n"
                   "  x = QuorelTesto.Brano(\"Gv 3:16\")\n"
                   "  Out.Print Err.Number, Err.Source, Err.Description\n"
                   "  Err.Clear\n"
                   "  QuorelTesto.NoSuchThing\n"
                   "  Out.Print Err.Number\n"
                   "  QuorelTesto.nParole = 5\n"
                   "  Out.Print Err.Number\n"
                   "  QuorelTesto.Rompe\n"
                   "  Out.Print Err.Number\n"
                   "End Sub\n");
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(f.out->text, "-2147352567Quorel.QuorelTestooggetto senza motore|438|438|51|");

    Fixture g;
    g.books->bound = false;
    e = g.run("Sub Main()\n  Dim x\n  x = QuorelTesto.Brano(\"Gv 3:16\")\nEnd Sub\n");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->number, -2147352567);
    EXPECT_EQ(vbstest::utf8(e->source), "Quorel.QuorelTesto");
    EXPECT_EQ(vbstest::utf8(e->description), "oggetto senza motore");
    EXPECT_EQ(e->line, 3);
    EXPECT_EQ(e->column, 2);
}

TEST(VbsHostBridge, CreateObjectAndIdentity)
{
    Fixture f;
    // t comes from the factory and is the same object registered as QuorelTesto. So "t Is
    // QuorelTesto" is True, and TypeName gives the object's typeName.
    const auto e = f.run("Sub Main()\n"
                         "  Set t = CreateObject(\"Quorel.QuorelTesto\")\n"
                         "  Set same = t.Io\n"
                         "  Out.Print t Is QuorelTesto, same Is t, TypeName(t), IsObject(t)\n"
                         "  Set t = Nothing\n"
                         "  Out.Print t Is Nothing\n"
                         "  On Error Resume Next\n"
                         "  Set u = CreateObject(\"Quorel.Nessuno\")\n"
                         "  Out.Print Err.Number\n"
                         "End Sub\n");
    ASSERT_FALSE(e.has_value()) << vbstest::utf8(e->description);
    EXPECT_EQ(f.out->text, "TrueTrueIQuorelTestoTrue|True|429|");
    // The factory is asked for both progIds in order, including the one it refuses.
    EXPECT_EQ(f.created, (std::vector<std::string>{"Quorel.QuorelTesto", "Quorel.Nessuno"}));
}

TEST(VbsHostBridge, RunReportsMissingProcedureAndWrongArguments)
{
    Fixture f;
    ASSERT_FALSE(f.in.addCode(u"Function Add(a, b)\n Add = a + b\nEnd Function\n").has_value());
    Value result;
    // Procedure names match without regard to case, so "add" finds Add, and its return value is
    // written to result.
    EXPECT_FALSE(f.in.run(u"add", {Value::integer(2), Value::integer(3)}, &result).has_value());
    EXPECT_EQ(vbstest::describe(result), "Integer 5");
    // No Main is defined here, so run gives 35. Calling Add with one argument gives 450.
    auto e = f.in.run(u"Main");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->number, 35);
    e = f.in.run(u"Add", {Value::integer(1)});
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->number, 450);
}

}  // namespace

namespace {

// An object whose members are given as functions, for the builder and editor of the sample.
class Members : public vbs::Object {
public:
    using Member = std::function<Value(Access, std::span<Value>)>;
    explicit Members(std::map<std::u16string, Member> members) : members_(std::move(members)) { }
    std::u16string typeName() const override { return u"Members"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        // A linear scan with sameName, because the map's own ordering compares exact case while
        // scripts may spell names in any case.
        for (auto& [key, member] : members_) {
            if (sameName(key, name))
                return member(access, args);
        }
        vbs::fail(vbs::err::NoSuchMember);
    }

private:
    // Member names mapped to handlers that receive the access and the arguments.
    std::map<std::u16string, Member> members_;
};

// The script users write for this program: a passage, a count and a search into the editor.
TEST(VbsHostBridge, SampleScriptRunsUnchanged)
{
    Fixture f;
    std::u16string built, editor;
    std::vector<std::string> boxes;
    // built collects what the script appends through RTF, and editor receives what it puts into
    // Editor.TestoRTF. Both are checked after the run.
    auto rtf = std::make_shared<Members>(std::map<std::u16string, Members::Member>{
        {u"Aggiungi",
         [&](Access, std::span<Value> a) {
             built += vbs::toString(a[0]);
             return Value();
         }},
        {u"AggiungiRiga",
         [&](Access, std::span<Value> a) {
             built += vbs::toString(a[0]) + u"\\par ";
             return Value();
         }},
        {u"Testo", [&](Access, std::span<Value>) { return Value::string(u"{\\rtf1 " + built + u"}"); }},
    });
    auto page = std::make_shared<Members>(std::map<std::u16string, Members::Member>{
        {u"TestoRTF",
         [&](Access access, std::span<Value> a) {
             // A put stores the text, and both get and put return the current text.
             if (access == Access::Put)
                 editor = vbs::toString(a[0]);
             return Value::string(editor);
         }},
    });
    auto engine = std::make_shared<Members>(std::map<std::u16string, Members::Member>{
        {u"VersioneNome", [](Access, std::span<Value>) { return Value::string(u"KJV"); }},
        {u"CambiaVersione", [](Access, std::span<Value> a) { return Value::boolean(vbs::toString(a[0]) == u"KJV"); }},
        {u"Brano",
         [](Access, std::span<Value> a) {
             return Value::string(std::u16string(u"[").append(vbs::toString(a[0])).append(u"]"));
         }},
        {u"nParole", [](Access, std::span<Value>) { return Value::longValue(12345); }},
        {u"RicercaE",
         [](Access, std::span<Value> a) {
             // Setting the out argument to 1 makes the sample's "If e <> 0" show exactly one
             // message box.
             a[2] = Value::integer(1);
             return Value::string(u"");
         }},
    });
    vbs::Host host;
    // Records each prompt with its buttons value, so vbExclamation arrives as 48.
    host.msgBox = [&](const std::u16string& prompt, int buttons, const std::u16string&) {
        boxes.push_back(vbstest::utf8(prompt) + "/" + std::to_string(buttons));
        return 1;
    };
    vbs::Interpreter in(host);
    in.addObject(u"QuorelTesto", engine);
    in.addObject(u"RTF", rtf);
    in.addObject(u"Editor", page);
    // The source uses CRLF line ends and ' comments. VersioneNome(1) returns "KJV", so
    // CambiaVersione is true and Exit Sub is skipped.
    auto e = in.addCode(u"Sub Main()\r\n"
                        u"' Giovanni 3:16 nell'editor\r\n"
                        u"  Dim n, e, doc\r\n"
                        u"  If Not QuorelTesto.CambiaVersione(QuorelTesto.VersioneNome(1)) Then Exit Sub\r\n"
                        u"  RTF.Aggiungi QuorelTesto.Brano(\"Gv 3:16\")\r\n"
                        u"  n = QuorelTesto.nParole\r\n"
                        u"  RTF.AggiungiRiga \"Parole: \" & n\r\n"
                        u"  doc = QuorelTesto.RicercaE(\"(dio\", \"\", e)   ' e = 1\r\n"
                        u"  If e <> 0 Then MsgBox \"Errore \" & e, vbExclamation\r\n"
                        u"  Editor.TestoRTF = RTF.Testo\r\n"
                        u"End Sub\r\n");
    ASSERT_FALSE(e.has_value());
    e = in.run(u"Main");
    ASSERT_FALSE(e.has_value()) << vbstest::utf8(e->description);
    // Brano wraps its argument in brackets, AggiungiRiga adds "Parole: 12345" followed by "\par ",
    // and Testo wraps the whole text in "{\rtf1 ...}".
    EXPECT_EQ(vbstest::utf8(editor), "{\\rtf1 [Gv 3:16]Parole: 12345\\par }");
    EXPECT_EQ(boxes, (std::vector<std::string>{"Errore 1/48"}));
}

}  // namespace
