#!/usr/bin/python3
# Writes the folder of the other payroll program that the import's tests read ("sigmani/"), with an
# independent dBase implementation (Debian's python3-dbf), in code page 852 (language byte 0x64).
# Run from anywhere: /usr/bin/python3 make_fixtures.py   (apt-get install python3-dbf)
#
#   sigmani/CEGEK.DBF        the company list (upper-case name, as Windows programs write it):
#                            company 12 first, a deleted company 7, company 3
#   sigmani/3/kparam.dbf     company 3's parameters
#   sigmani/3/DOLGOZO.DBF    company 3's employees: the special statuses, a leaver of the previous
#                            year, one of this year, a deleted row, a duplicate and an empty key;
#                            MEGJ holds a text that is no number in its fourth row
#   sigmani/12/KPARAM.DBF    company 12: no name, no tax number; no employee file
import datetime
import os
import shutil
import warnings

warnings.filterwarnings("ignore")
import dbf  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sigmani")
D = datetime.date


# python3-dbf drops the leading blanks of a text, which dBase keeps: a "@" written at the start of a
# text is turned into a blank in the finished file.
def table(name, spec, rows, deleted=()):
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    t = dbf.Table(path, spec, codepage=0x64, dbf_type="db3")
    t.open(dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    for i in deleted:
        dbf.delete(t[i])
    t.close()
    with open(path, "rb") as f:
        data = f.read()
    for r in rows:
        for v in r:
            if isinstance(v, str) and v.startswith("@"):
                marked = v.encode("cp852")
                data = data.replace(marked, marked.replace(b"@", b" "), 1)
    with open(path, "wb") as f:
        f.write(data)


shutil.rmtree(HERE, ignore_errors=True)

table(
    "CEGEK.DBF",
    "SORSZAM C(5); D_CEGNEV C(40); D_UGYINTEZ C(30); D_TELEFON C(20)",
    [
        ("@@@12", "", "Első Sor Ügyintéző", "06-1-111-1111"),
        ("@@@@7", "Törölt Bt.", "Senki", ""),
        ("@@@@3", "Kovács és Fiai Kft.", "Szabó Éva", "06-96-123-456"),
    ],
    deleted=(1,),
)

KPARAM = ("CEG1 C(60); ADOSZAM C(13); TBTORZS C(12); BANK C(26); KSH C(20); CIRSZ C(4); CCIM C(30); "
          "CUTCA C(40); ASZOLGNEV C(30); ASZOLGTEL C(20); EVAZON C(13); TEAOR C(7); FOTEV C(50)")
table(
    "3/kparam.dbf",
    KPARAM,
    [("Kovács és Fiai Építőipari Korlátolt Felelősségű Társaság", "12345676-2-08", "1234-567-890",
      "11737007-20212344", "12345678-4120-113-08", "9021", "Győr", "Szent István út 10/A.",
      "Kovács Ödön", "06-96-555-666", "", "41.20", "Lakóépület építése")],
)
table(
    "12/KPARAM.DBF",
    KPARAM,
    [("", "", "", "", "", "1011", "Budapest", "Fő utca 1.", "", "", "8-123-456-786", "", "")],
)

table(
    "3/DOLGOZO.DBF",
    "TORZSSZAM C(11); NEV C(30); ADOAZ C(10); BELEPDAT D; KILEPDAT D; SZULDAT D; MHKOD C(6); "
    "ALKMIN C(1); BERFORM C(1); ALAPBER N(10,0); MUNKAREND C(1); VALLMINBER N(10,0); POTSZAB N(3,0); "
    "NYUGDIJAS L; SZHAKTIP C(2); SZHAKKEZD D; SZHAKVEGE D; SZHAKVALT D; MEGJ C(10)",
    [
        # status 10 with its three dates; category 1 born 1982; uplift 101 500
        ("00001", "Kiss Ágnes", "8123456786", D(2010, 2, 1), None, D(1982, 5, 1), "000002", "1", "1",
         250000, "2", 101500, 2, False, "10", D(2013, 9, 1), D(2016, 8, 31), D(2014, 9, 1), ""),
        # status 04 (none) with dates that must not arrive; category 8; no schedule; uplift 118 000
        ("00002", "Nagy Ödön", "8234567896", D(2012, 5, 2), None, D(1950, 1, 1), "", "8", "1",
         0, "", 118000, 5, True, "04", D(2014, 1, 1), D(2014, 12, 31), None, "7"),
        # left on the last day of the previous year: not kept
        ("00003", "Régi Rezső", "8345678904", D(2001, 1, 1), D(2014, 12, 31), D(1960, 1, 1), "000001",
         "1", "1", 200000, "1", 0, 0, False, "", None, None, None, ""),
        # left on the first day of this year: kept; category 6 with wage form 2; status "3" (one digit)
        ("00004", "Újonc Úrsula", "8456789011", D(2014, 3, 1), D(2015, 1, 1), D(1995, 7, 7), "000001",
         "6", "2", 90000, "1", 110000, 0, None, "3", D(2014, 3, 1), D(2015, 2, 28), D(2014, 6, 1), "hét"),
        # deleted
        ("00005", "Törölt Tódor", "8567890128", D(2005, 1, 1), None, None, "000001", "1", "1",
         1, "1", 0, 0, False, "", None, None, None, ""),
        # the same key again: refused by the store
        ("00001", "Kettős Kulcs", "8678901233", D(2011, 1, 1), None, None, "000001", "1", "1",
         1, "1", 0, 0, False, "", None, None, None, ""),
        # no key at all: refused by the store
        ("", "Kulcs Nélküli", "8789012348", D(2011, 1, 1), None, None, "000001", "1", "1",
         1, "1", 0, 0, False, "", None, None, None, ""),
    ],
    deleted=(4,),
)
