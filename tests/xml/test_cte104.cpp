// The processed CT-e 1.04 binding: the full document read back field by field, what
// differs from 2.00 (documents under rem, container quantities, the complementary
// body's own values and taxes, the referenced note), and the versions: which binding a
// cteProc of 1.04, 2.00 or 3.00 gets through either loader.
#include "xml/cte/procCTe_v104.h"
#include "xml/cte/procCTe_v200.h"

#include "BindingWalk.h"

namespace cte104_tests {

using namespace procCTe_v104;
using namespace cte_binding_tests;
namespace v200 = procCTe_v200;

// Saves the tree as it stands at the moment of the call, so children made by a getter or by Add()
// are in the text too. The tests search it for fragments with no white space between the tags,
// which makes this helper depend on output that adds neither line breaks nor indentation.
QString Xml(TXMLDocument& doc) { return doc.SaveToXML(false); }
// Takes just the children of infCte, written one after another without a common parent, and lets
// CteProcText put the 1.04 envelope around them. A test then names the few elements it is about,
// and the rest of the document is absent, which is also how the missing-element cases are made.
QString V104(const QString& infCte) { return CteProcText(QStringLiteral("1.04"), infCte); }
// Runs the 1.04 loader and goes down two levels. The root and CTe pointers are temporaries that
// are gone on return, so the tests that use this rely on the infCte interface working without them
// while doc is alive. The callers take it once per document and keep the pointer.
IXMLInfCtePtr InfCteOf(TXMLDocument& doc) { return GetCteProcDocumentV104(doc)->Get_CTe()->Get_infCte(); }

// ------------------------------------------------------------------ the whole document

TEST(Cte104Read, FullDocumentReadsBackFieldByField) {
    // The filler values of this fixture are numbered C1-001 to C1-318 and no number is used twice.
    // A getter that reads a neighbour, or the same tag under another parent, therefore gives a
    // wrong number instead of passing by chance: CNPJ is C1-126 under exped and C1-142 under
    // receb.
    auto doc = LoadCteFixture("cteProc_v104_full.xml");
    auto root = GetCteProcDocumentV104(*doc);
    // Attributes and child elements are written alike, as with versao and cUF. A list named
    // without an index stands for its count, and an index starts at 0: fluxo/pass is "3", then
    // pass[0] to pass[2] are its items. An index counts items of its own tag, so infNF[1] is the
    // second infNF although the numbering shows infNFe[0] between the two. XPath[0] has no member
    // after it because the item is itself the text. Where the service and the complement share a
    // tax group, the CST values differ: "00" against "C00".
    static const TCtePathCase cases[] = {
        {"versao", "1.04"},
        {"CTe/infCte/versao", "1.04"},
        {"CTe/infCte/Id", "CTe35140612345678000190570010000004561000004568"},
        {"CTe/infCte/ide/cUF", "35"},
        {"CTe/infCte/ide/cCT", "00000456"},
        {"CTe/infCte/ide/CFOP", "5353"},
        {"CTe/infCte/ide/natOp", "PRESTACAO DE SERVICO DE TRANSPORTE"},
        {"CTe/infCte/ide/forPag", "C1-001"},
        {"CTe/infCte/ide/mod", "57"},
        {"CTe/infCte/ide/serie", "1"},
        {"CTe/infCte/ide/nCT", "456"},
        {"CTe/infCte/ide/dhEmi", "2014-06-10T08:15:00"},
        {"CTe/infCte/ide/tpImp", "C1-002"},
        {"CTe/infCte/ide/tpEmis", "C1-003"},
        {"CTe/infCte/ide/cDV", "8"},
        {"CTe/infCte/ide/tpAmb", "C1-004"},
        {"CTe/infCte/ide/tpCTe", "C1-005"},
        {"CTe/infCte/ide/procEmi", "C1-006"},
        {"CTe/infCte/ide/verProc", "C1-007"},
        {"CTe/infCte/ide/refCTE", "C1-008"},
        {"CTe/infCte/ide/cMunEnv", "C1-009"},
        {"CTe/infCte/ide/xMunEnv", "C1-010"},
        {"CTe/infCte/ide/UFEnv", "C1-011"},
        {"CTe/infCte/ide/modal", "C1-012"},
        {"CTe/infCte/ide/tpServ", "C1-013"},
        {"CTe/infCte/ide/cMunIni", "C1-014"},
        {"CTe/infCte/ide/xMunIni", "C1-015"},
        {"CTe/infCte/ide/UFIni", "C1-016"},
        {"CTe/infCte/ide/cMunFim", "C1-017"},
        {"CTe/infCte/ide/xMunFim", "C1-018"},
        {"CTe/infCte/ide/UFFim", "C1-019"},
        {"CTe/infCte/ide/retira", "C1-020"},
        {"CTe/infCte/ide/xDetRetira", "C1-021"},
        {"CTe/infCte/ide/toma03/toma", "C1-022"},
        {"CTe/infCte/ide/toma4/toma", "C1-023"},
        {"CTe/infCte/ide/toma4/CNPJ", "C1-024"},
        {"CTe/infCte/ide/toma4/CPF", "C1-025"},
        {"CTe/infCte/ide/toma4/IE", "C1-026"},
        {"CTe/infCte/ide/toma4/xNome", "C1-027"},
        {"CTe/infCte/ide/toma4/xFant", "C1-028"},
        {"CTe/infCte/ide/toma4/fone", "C1-029"},
        {"CTe/infCte/ide/toma4/enderToma/xLgr", "C1-030"},
        {"CTe/infCte/ide/toma4/enderToma/nro", "C1-031"},
        {"CTe/infCte/ide/toma4/enderToma/xCpl", "C1-032"},
        {"CTe/infCte/ide/toma4/enderToma/xBairro", "C1-033"},
        {"CTe/infCte/ide/toma4/enderToma/cMun", "C1-034"},
        {"CTe/infCte/ide/toma4/enderToma/xMun", "C1-035"},
        {"CTe/infCte/ide/toma4/enderToma/CEP", "C1-036"},
        {"CTe/infCte/ide/toma4/enderToma/UF", "C1-037"},
        {"CTe/infCte/ide/toma4/enderToma/cPais", "C1-038"},
        {"CTe/infCte/ide/toma4/enderToma/xPais", "C1-039"},
        {"CTe/infCte/ide/toma4/email", "C1-040"},
        {"CTe/infCte/ide/dhCont", "2014-06-10T07:59:58"},
        {"CTe/infCte/ide/xJust", "C1-041"},
        {"CTe/infCte/compl/xCaracAd", "C1-042"},
        {"CTe/infCte/compl/xCaracSer", "C1-043"},
        {"CTe/infCte/compl/xEmi", "C1-044"},
        {"CTe/infCte/compl/fluxo/xOrig", "C1-045"},
        {"CTe/infCte/compl/fluxo/pass", "3"},
        {"CTe/infCte/compl/fluxo/pass[0]/xPass", "C1-046"},
        {"CTe/infCte/compl/fluxo/pass[1]/xPass", "C1-047"},
        {"CTe/infCte/compl/fluxo/pass[2]/xPass", "C1-048"},
        {"CTe/infCte/compl/fluxo/xDest", "C1-049"},
        {"CTe/infCte/compl/fluxo/xRota", "C1-050"},
        {"CTe/infCte/compl/Entrega/semData/tpPer", "C1-051"},
        {"CTe/infCte/compl/Entrega/comData/tpPer", "C1-052"},
        {"CTe/infCte/compl/Entrega/comData/dProg", "2014-06-12"},
        {"CTe/infCte/compl/Entrega/noPeriodo/tpPer", "C1-053"},
        {"CTe/infCte/compl/Entrega/noPeriodo/dIni", "2014-06-13"},
        {"CTe/infCte/compl/Entrega/noPeriodo/dFim", "2014-06-14"},
        {"CTe/infCte/compl/Entrega/semHora/tpHor", "C1-054"},
        {"CTe/infCte/compl/Entrega/comHora/tpHor", "C1-055"},
        {"CTe/infCte/compl/Entrega/comHora/hProg", "10:30:00"},
        {"CTe/infCte/compl/Entrega/noInter/tpHor", "C1-056"},
        {"CTe/infCte/compl/Entrega/noInter/hIni", "08:00:00"},
        {"CTe/infCte/compl/Entrega/noInter/hFim", "17:45:00"},
        {"CTe/infCte/compl/origCalc", "C1-057"},
        {"CTe/infCte/compl/destCalc", "C1-058"},
        {"CTe/infCte/compl/xObs", "C1-059"},
        {"CTe/infCte/compl/ObsCont/xCampo", "C1-060"},
        {"CTe/infCte/compl/ObsCont/xTexto", "C1-061"},
        {"CTe/infCte/compl/ObsFisco/xCampo", "C1-062"},
        {"CTe/infCte/compl/ObsFisco/xTexto", "C1-063"},
        {"CTe/infCte/emit/CNPJ", "12345678000190"},
        {"CTe/infCte/emit/IE", "C1-064"},
        {"CTe/infCte/emit/xNome", "TRANSPORTADORA MODELO LTDA"},
        {"CTe/infCte/emit/xFant", "C1-065"},
        {"CTe/infCte/emit/enderEmit/xLgr", "C1-066"},
        {"CTe/infCte/emit/enderEmit/nro", "C1-067"},
        {"CTe/infCte/emit/enderEmit/xCpl", "C1-068"},
        {"CTe/infCte/emit/enderEmit/xBairro", "C1-069"},
        {"CTe/infCte/emit/enderEmit/cMun", "C1-070"},
        {"CTe/infCte/emit/enderEmit/xMun", "C1-071"},
        {"CTe/infCte/emit/enderEmit/CEP", "C1-072"},
        {"CTe/infCte/emit/enderEmit/UF", "C1-073"},
        {"CTe/infCte/emit/enderEmit/fone", "C1-074"},
        {"CTe/infCte/rem/CNPJ", "C1-075"},
        {"CTe/infCte/rem/CPF", "C1-076"},
        {"CTe/infCte/rem/IE", "C1-077"},
        {"CTe/infCte/rem/xNome", "C1-078"},
        {"CTe/infCte/rem/xFant", "C1-079"},
        {"CTe/infCte/rem/fone", "C1-080"},
        {"CTe/infCte/rem/enderReme/xLgr", "C1-081"},
        {"CTe/infCte/rem/enderReme/nro", "C1-082"},
        {"CTe/infCte/rem/enderReme/xCpl", "C1-083"},
        {"CTe/infCte/rem/enderReme/xBairro", "C1-084"},
        {"CTe/infCte/rem/enderReme/cMun", "C1-085"},
        {"CTe/infCte/rem/enderReme/xMun", "C1-086"},
        {"CTe/infCte/rem/enderReme/CEP", "C1-087"},
        {"CTe/infCte/rem/enderReme/UF", "C1-088"},
        {"CTe/infCte/rem/enderReme/cPais", "C1-089"},
        {"CTe/infCte/rem/enderReme/xPais", "C1-090"},
        {"CTe/infCte/rem/email", "C1-091"},
        {"CTe/infCte/rem/infNF", "2"},
        {"CTe/infCte/rem/infNF[0]/nRoma", "C1-092"},
        {"CTe/infCte/rem/infNF[0]/nPed", "C1-093"},
        {"CTe/infCte/rem/infNF[0]/mod", "C1-094"},
        {"CTe/infCte/rem/infNF[0]/serie", "C1-095"},
        {"CTe/infCte/rem/infNF[0]/nDoc", "C1-096"},
        {"CTe/infCte/rem/infNF[0]/dEmi", "C1-097"},
        {"CTe/infCte/rem/infNF[0]/vBC", "C1-098"},
        {"CTe/infCte/rem/infNF[0]/vICMS", "C1-099"},
        {"CTe/infCte/rem/infNF[0]/vBCST", "C1-100"},
        {"CTe/infCte/rem/infNF[0]/vST", "C1-101"},
        {"CTe/infCte/rem/infNF[0]/vProd", "C1-102"},
        {"CTe/infCte/rem/infNF[0]/vNF", "C1-103"},
        {"CTe/infCte/rem/infNF[0]/nCFOP", "C1-104"},
        {"CTe/infCte/rem/infNF[0]/nPeso", "C1-105"},
        {"CTe/infCte/rem/infNF[0]/PIN", "C1-106"},
        {"CTe/infCte/rem/infNF[0]/locRet/CNPJ", "C1-107"},
        {"CTe/infCte/rem/infNF[0]/locRet/CPF", "C1-108"},
        {"CTe/infCte/rem/infNF[0]/locRet/xNome", "C1-109"},
        {"CTe/infCte/rem/infNF[0]/locRet/xLgr", "C1-110"},
        {"CTe/infCte/rem/infNF[0]/locRet/nro", "C1-111"},
        {"CTe/infCte/rem/infNF[0]/locRet/xCpl", "C1-112"},
        {"CTe/infCte/rem/infNF[0]/locRet/xBairro", "C1-113"},
        {"CTe/infCte/rem/infNF[0]/locRet/cMun", "C1-114"},
        {"CTe/infCte/rem/infNF[0]/locRet/xMun", "C1-115"},
        {"CTe/infCte/rem/infNF[0]/locRet/UF", "C1-116"},
        {"CTe/infCte/rem/infNFe", "1"},
        {"CTe/infCte/rem/infNFe[0]/chave", "35100598765432000110550010000012341000012345"},
        {"CTe/infCte/rem/infNFe[0]/PIN", "C1-117"},
        {"CTe/infCte/rem/infNF[1]/nDoc", "C1-118"},
        {"CTe/infCte/rem/infNF[1]/vNF", "C1-119"},
        {"CTe/infCte/rem/infNF[1]/locRet/xMun", "C1-120"},
        {"CTe/infCte/rem/infOutros", "1"},
        {"CTe/infCte/rem/infOutros[0]/tpDoc", "C1-121"},
        {"CTe/infCte/rem/infOutros[0]/descOutros", "C1-122"},
        {"CTe/infCte/rem/infOutros[0]/nDoc", "C1-123"},
        {"CTe/infCte/rem/infOutros[0]/dEmi", "C1-124"},
        {"CTe/infCte/rem/infOutros[0]/vDocFisc", "C1-125"},
        {"CTe/infCte/exped/CNPJ", "C1-126"},
        {"CTe/infCte/exped/CPF", "C1-127"},
        {"CTe/infCte/exped/IE", "C1-128"},
        {"CTe/infCte/exped/xNome", "C1-129"},
        {"CTe/infCte/exped/fone", "C1-130"},
        {"CTe/infCte/exped/enderExped/xLgr", "C1-131"},
        {"CTe/infCte/exped/enderExped/nro", "C1-132"},
        {"CTe/infCte/exped/enderExped/xCpl", "C1-133"},
        {"CTe/infCte/exped/enderExped/xBairro", "C1-134"},
        {"CTe/infCte/exped/enderExped/cMun", "C1-135"},
        {"CTe/infCte/exped/enderExped/xMun", "C1-136"},
        {"CTe/infCte/exped/enderExped/CEP", "C1-137"},
        {"CTe/infCte/exped/enderExped/UF", "C1-138"},
        {"CTe/infCte/exped/enderExped/cPais", "C1-139"},
        {"CTe/infCte/exped/enderExped/xPais", "C1-140"},
        {"CTe/infCte/exped/email", "C1-141"},
        {"CTe/infCte/receb/CNPJ", "C1-142"},
        {"CTe/infCte/receb/CPF", "C1-143"},
        {"CTe/infCte/receb/IE", "C1-144"},
        {"CTe/infCte/receb/xNome", "C1-145"},
        {"CTe/infCte/receb/fone", "C1-146"},
        {"CTe/infCte/receb/enderReceb/xLgr", "C1-147"},
        {"CTe/infCte/receb/enderReceb/nro", "C1-148"},
        {"CTe/infCte/receb/enderReceb/xCpl", "C1-149"},
        {"CTe/infCte/receb/enderReceb/xBairro", "C1-150"},
        {"CTe/infCte/receb/enderReceb/cMun", "C1-151"},
        {"CTe/infCte/receb/enderReceb/xMun", "C1-152"},
        {"CTe/infCte/receb/enderReceb/CEP", "C1-153"},
        {"CTe/infCte/receb/enderReceb/UF", "C1-154"},
        {"CTe/infCte/receb/enderReceb/cPais", "C1-155"},
        {"CTe/infCte/receb/enderReceb/xPais", "C1-156"},
        {"CTe/infCte/receb/email", "C1-157"},
        {"CTe/infCte/dest/CNPJ", "98765432000110"},
        {"CTe/infCte/dest/CPF", "C1-158"},
        {"CTe/infCte/dest/IE", "C1-159"},
        {"CTe/infCte/dest/xNome", "FRIGORIFICO DESTINO S.A."},
        {"CTe/infCte/dest/fone", "C1-160"},
        {"CTe/infCte/dest/ISUF", "C1-161"},
        {"CTe/infCte/dest/enderDest/xLgr", "C1-162"},
        {"CTe/infCte/dest/enderDest/nro", "C1-163"},
        {"CTe/infCte/dest/enderDest/xCpl", "C1-164"},
        {"CTe/infCte/dest/enderDest/xBairro", "C1-165"},
        {"CTe/infCte/dest/enderDest/cMun", "C1-166"},
        {"CTe/infCte/dest/enderDest/xMun", "C1-167"},
        {"CTe/infCte/dest/enderDest/CEP", "C1-168"},
        {"CTe/infCte/dest/enderDest/UF", "C1-169"},
        {"CTe/infCte/dest/enderDest/cPais", "C1-170"},
        {"CTe/infCte/dest/enderDest/xPais", "C1-171"},
        {"CTe/infCte/dest/email", "C1-172"},
        {"CTe/infCte/dest/locEnt/CNPJ", "C1-173"},
        {"CTe/infCte/dest/locEnt/CPF", "C1-174"},
        {"CTe/infCte/dest/locEnt/xNome", "C1-175"},
        {"CTe/infCte/dest/locEnt/xLgr", "C1-176"},
        {"CTe/infCte/dest/locEnt/nro", "C1-177"},
        {"CTe/infCte/dest/locEnt/xCpl", "C1-178"},
        {"CTe/infCte/dest/locEnt/xBairro", "C1-179"},
        {"CTe/infCte/dest/locEnt/cMun", "C1-180"},
        {"CTe/infCte/dest/locEnt/xMun", "C1-181"},
        {"CTe/infCte/dest/locEnt/UF", "C1-182"},
        {"CTe/infCte/vPrest/vTPrest", "1520.75"},
        {"CTe/infCte/vPrest/vRec", "C1-183"},
        {"CTe/infCte/vPrest/Comp", "2"},
        {"CTe/infCte/vPrest/Comp[0]/xNome", "FRETE PESO"},
        {"CTe/infCte/vPrest/Comp[0]/vComp", "1400.00"},
        {"CTe/infCte/vPrest/Comp[1]/xNome", "PEDAGIO"},
        {"CTe/infCte/vPrest/Comp[1]/vComp", "120.75"},
        {"CTe/infCte/imp/ICMS/ICMS00/CST", "00"},
        {"CTe/infCte/imp/ICMS/ICMS00/vBC", "C1-184"},
        {"CTe/infCte/imp/ICMS/ICMS00/pICMS", "C1-185"},
        {"CTe/infCte/imp/ICMS/ICMS00/vICMS", "C1-186"},
        {"CTe/infCte/imp/ICMS/ICMS20/CST", "20"},
        {"CTe/infCte/imp/ICMS/ICMS20/pRedBC", "C1-187"},
        {"CTe/infCte/imp/ICMS/ICMS20/vBC", "C1-188"},
        {"CTe/infCte/imp/ICMS/ICMS20/pICMS", "C1-189"},
        {"CTe/infCte/imp/ICMS/ICMS20/vICMS", "C1-190"},
        {"CTe/infCte/imp/ICMS/ICMS45/CST", "45"},
        {"CTe/infCte/imp/ICMS/ICMS60/CST", "60"},
        {"CTe/infCte/imp/ICMS/ICMS60/vBCSTRet", "C1-191"},
        {"CTe/infCte/imp/ICMS/ICMS60/vICMSSTRet", "C1-192"},
        {"CTe/infCte/imp/ICMS/ICMS60/pICMSSTRet", "C1-193"},
        {"CTe/infCte/imp/ICMS/ICMS60/vCred", "C1-194"},
        {"CTe/infCte/imp/ICMS/ICMS90/CST", "90"},
        {"CTe/infCte/imp/ICMS/ICMS90/pRedBC", "C1-195"},
        {"CTe/infCte/imp/ICMS/ICMS90/vBC", "C1-196"},
        {"CTe/infCte/imp/ICMS/ICMS90/pICMS", "C1-197"},
        {"CTe/infCte/imp/ICMS/ICMS90/vICMS", "C1-198"},
        {"CTe/infCte/imp/ICMS/ICMS90/vCred", "C1-199"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/CST", "C1-200"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/pRedBCOutraUF", "C1-201"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/vBCOutraUF", "C1-202"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/pICMSOutraUF", "C1-203"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/vICMSOutraUF", "C1-204"},
        {"CTe/infCte/imp/ICMS/ICMSSN/indSN", "C1-205"},
        {"CTe/infCte/imp/vTotTrib", "C1-206"},
        {"CTe/infCte/imp/infAdFisco", "C1-207"},
        {"CTe/infCte/infCTeNorm/infCarga/vCarga", "C1-208"},
        {"CTe/infCte/infCTeNorm/infCarga/proPred", "CARNE BOVINA RESFRIADA"},
        {"CTe/infCte/infCTeNorm/infCarga/xOutCat", "C1-209"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ", "2"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[0]/cUnid", "01"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[0]/tpMed", "PESO BRUTO"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[0]/qCarga", "C1-210"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[1]/cUnid", "03"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[1]/tpMed", "C1-211"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[1]/qCarga", "C1-212"},
        {"CTe/infCte/infCTeNorm/contQt", "2"},
        {"CTe/infCte/infCTeNorm/contQt[0]/nCont", "C1-213"},
        {"CTe/infCte/infCTeNorm/contQt[0]/lacContQt", "2"},
        {"CTe/infCte/infCTeNorm/contQt[0]/lacContQt[0]/nLacre", "C1-214"},
        {"CTe/infCte/infCTeNorm/contQt[0]/lacContQt[1]/nLacre", "C1-215"},
        {"CTe/infCte/infCTeNorm/contQt[0]/dPrev", "C1-216"},
        {"CTe/infCte/infCTeNorm/contQt[1]/nCont", "C1-217"},
        {"CTe/infCte/infCTeNorm/contQt[1]/dPrev", "C1-218"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt", "2"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/CNPJ", "C1-219"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/CPF", "C1-220"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/IE", "C1-221"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/UF", "C1-222"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/xNome", "C1-223"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt", "1"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap", "1"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/tpDoc", "C1-224"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/serie", "C1-225"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/subser", "C1-226"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/nDoc", "C1-227"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/dEmi", "C1-228"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntEle", "2"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntEle[0]/chave", "C1-229"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntEle[1]/chave", "C1-230"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[1]/CNPJ", "C1-231"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[1]/xNome", "C1-232"},
        {"CTe/infCte/infCTeNorm/seg", "2"},
        {"CTe/infCte/infCTeNorm/seg[0]/respSeg", "C1-233"},
        {"CTe/infCte/infCTeNorm/seg[0]/xSeg", "C1-234"},
        {"CTe/infCte/infCTeNorm/seg[0]/nApol", "C1-235"},
        {"CTe/infCte/infCTeNorm/seg[0]/nAver", "C1-236"},
        {"CTe/infCte/infCTeNorm/seg[0]/vCarga", "C1-237"},
        {"CTe/infCte/infCTeNorm/seg[1]/respSeg", "C1-238"},
        {"CTe/infCte/infCTeNorm/infModal/versaoModal", "2.00"},
        {"CTe/infCte/infCTeNorm/peri", "1"},
        {"CTe/infCte/infCTeNorm/peri[0]/nONU", "C1-239"},
        {"CTe/infCte/infCTeNorm/peri[0]/xNomeAE", "C1-240"},
        {"CTe/infCte/infCTeNorm/peri[0]/xClaRisco", "C1-241"},
        {"CTe/infCte/infCTeNorm/peri[0]/grEmb", "C1-242"},
        {"CTe/infCte/infCTeNorm/peri[0]/qTotProd", "C1-243"},
        {"CTe/infCte/infCTeNorm/peri[0]/qVolTipo", "C1-244"},
        {"CTe/infCte/infCTeNorm/peri[0]/pontoFulgor", "C1-245"},
        {"CTe/infCte/infCTeNorm/veicNovos", "1"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/chassi", "C1-246"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/cCor", "C1-247"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/xCor", "C1-248"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/cMod", "C1-249"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/vUnit", "C1-250"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/vFrete", "C1-251"},
        {"CTe/infCte/infCTeNorm/cobr/fat/nFat", "C1-252"},
        {"CTe/infCte/infCTeNorm/cobr/fat/vOrig", "C1-253"},
        {"CTe/infCte/infCTeNorm/cobr/fat/vDesc", "C1-254"},
        {"CTe/infCte/infCTeNorm/cobr/fat/vLiq", "C1-255"},
        {"CTe/infCte/infCTeNorm/cobr/dup", "2"},
        {"CTe/infCte/infCTeNorm/cobr/dup[0]/nDup", "C1-256"},
        {"CTe/infCte/infCTeNorm/cobr/dup[0]/dVenc", "2014-07-10"},
        {"CTe/infCte/infCTeNorm/cobr/dup[0]/vDup", "C1-257"},
        {"CTe/infCte/infCTeNorm/cobr/dup[1]/nDup", "C1-258"},
        {"CTe/infCte/infCTeNorm/cobr/dup[1]/dVenc", "2014-08-10"},
        {"CTe/infCte/infCTeNorm/cobr/dup[1]/vDup", "C1-259"},
        {"CTe/infCte/infCTeNorm/infCteSub/chCte", "C1-260"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNFe", "C1-261"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/CNPJ", "C1-262"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/mod", "C1-263"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/serie", "C1-264"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/subserie", "C1-265"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/nro", "C1-266"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/valor", "C1-267"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/dEmi", "C1-268"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refCte", "C1-269"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaNaoICMS/refCteAnu", "C1-270"},
        {"CTe/infCte/infCteComp/chave", "C1-271"},
        {"CTe/infCte/infCteComp/vPresComp/vTPrest", "310.40"},
        {"CTe/infCte/infCteComp/vPresComp/compComp", "2"},
        {"CTe/infCte/infCteComp/vPresComp/compComp[0]/xNome", "ADICIONAL NOTURNO"},
        {"CTe/infCte/infCteComp/vPresComp/compComp[0]/vComp", "250.00"},
        {"CTe/infCte/infCteComp/vPresComp/compComp[1]/xNome", "ESCOLTA"},
        {"CTe/infCte/infCteComp/vPresComp/compComp[1]/vComp", "60.40"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS00/CST", "C00"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS00/vBC", "C1-272"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS00/pICMS", "C1-273"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS00/vICMS", "C1-274"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS20/CST", "C20"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS20/pRedBC", "C1-275"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS20/vBC", "C1-276"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS20/pICMS", "C1-277"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS20/vICMS", "C1-278"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS45/CST", "C45"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS60/CST", "C60"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS60/vBCSTRet", "C1-279"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS60/vICMSSTRet", "C1-280"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS60/pICMSSTRet", "C1-281"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS60/vCred", "C1-282"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS90/CST", "C90"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS90/pRedBC", "C1-283"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS90/vBC", "C1-284"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS90/pICMS", "C1-285"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS90/vICMS", "C1-286"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMS90/vCred", "C1-287"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMSOutraUF/CST", "C1-288"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMSOutraUF/pRedBCOutraUF", "C1-289"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMSOutraUF/vBCOutraUF", "C1-290"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMSOutraUF/pICMSOutraUF", "C1-291"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMSOutraUF/vICMSOutraUF", "C1-292"},
        {"CTe/infCte/infCteComp/impComp/ICMSComp/ICMSSN/indSN", "C1-293"},
        {"CTe/infCte/infCteComp/impComp/vTotTrib", "C1-294"},
        {"CTe/infCte/infCteComp/impComp/infAdFisco", "C1-295"},
        {"CTe/infCte/infCteAnu/chCte", "C1-296"},
        {"CTe/infCte/infCteAnu/dEmi", "C1-297"},
        {"CTe/Signature/Id", "C1-298"},
        {"CTe/Signature/SignedInfo/Id", "C1-299"},
        {"CTe/Signature/SignedInfo/CanonicalizationMethod/Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"CTe/Signature/SignedInfo/SignatureMethod/Algorithm", "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
        {"CTe/Signature/SignedInfo/Reference/Id", "C1-300"},
        {"CTe/Signature/SignedInfo/Reference/URI", "#CTe35140612345678000190570010000004561000004568"},
        {"CTe/Signature/SignedInfo/Reference/Type", "C1-301"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform", "2"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[0]/Algorithm", "http://www.w3.org/2000/09/xmldsig#enveloped-signature"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath", "2"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath[0]", "not(ancestor-or-self::ds:Signature)"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath[1]", "C1-302"},
        {"CTe/Signature/SignedInfo/Reference/DigestMethod/Algorithm", "http://www.w3.org/2000/09/xmldsig#sha1"},
        {"CTe/Signature/SignedInfo/Reference/DigestValue", "ZGlnZXN0LW9mLXRoZS1jdGU="},
        {"CTe/Signature/SignatureValue/Id", "C1-303"},
        {"CTe/Signature/KeyInfo/Id", "C1-304"},
        {"CTe/Signature/KeyInfo/X509Data/X509Certificate", "TUlJQ2VydGlmaWNhdGVPZlRoZUNhcnJpZXI="},
        {"protCTe/versao", "1.04"},
        {"protCTe/infProt/Id", "CTe135140000045678"},
        {"protCTe/infProt/tpAmb", "C1-305"},
        {"protCTe/infProt/verAplic", "C1-306"},
        {"protCTe/infProt/chCTe", "35140612345678000190570010000004561000004568"},
        {"protCTe/infProt/dhRecbto", "2014-06-10T08:16:03"},
        {"protCTe/infProt/nProt", "135140000045678"},
        {"protCTe/infProt/digVal", "C1-307"},
        {"protCTe/infProt/cStat", "100"},
        {"protCTe/infProt/xMotivo", "Autorizado o uso do CT-e"},
        {"protCTe/Signature/Id", "C1-308"},
        {"protCTe/Signature/SignedInfo/Id", "C1-309"},
        {"protCTe/Signature/SignedInfo/CanonicalizationMethod/Algorithm", "C1-310"},
        {"protCTe/Signature/SignedInfo/SignatureMethod/Algorithm", "C1-311"},
        {"protCTe/Signature/SignedInfo/Reference/Id", "C1-312"},
        {"protCTe/Signature/SignedInfo/Reference/URI", "C1-313"},
        {"protCTe/Signature/SignedInfo/Reference/Type", "C1-314"},
        {"protCTe/Signature/SignedInfo/Reference/Transforms/Transform", "1"},
        {"protCTe/Signature/SignedInfo/Reference/Transforms/Transform[0]/Algorithm", "C1-315"},
        {"protCTe/Signature/SignedInfo/Reference/DigestMethod/Algorithm", "C1-316"},
        {"protCTe/Signature/SignedInfo/Reference/DigestValue", "cHJvdG9jb2wtZGlnZXN0"},
        {"protCTe/Signature/SignatureValue/Id", "C1-317"},
        {"protCTe/Signature/KeyInfo/Id", "C1-318"},
        {"protCTe/Signature/KeyInfo/X509Data/X509Certificate", "UHJvdG9jb2xDZXJ0aWZpY2F0ZQ=="},
    };
    // The unqualified BindingFamily() is the 1.04 one, through the using directive at the top; the
    // 2.00 names need the v200 prefix. The table is written by hand, so it proves what it lists
    // and nothing about a member that has no row. A field added to the fixture and the binding
    // needs its row here.
    ExpectCtePaths(BindingFamily(), *doc, root, cases);
}

// Complements the table above: no paths are written here, so a value in the fixture that the
// binding cannot reach shows up even if nobody thought of listing it. TXMLInfModal is named apart
// from the rest; the table reads no more of that group than its versaoModal.
TEST(Cte104Read, EveryGroupAndMemberOfTheFixtureIsBound) {
    auto doc = LoadCteFixture("cteProc_v104_full.xml");
    ExpectEveryValueReachable(BindingFamily(), *doc, GetCteProcDocumentV104(*doc), {"TXMLInfModal"});
}

// What the oldest import form reads: the recipient's CNPJ or else its CPF, the issuer's
// CNPJ and the taker of the service.
TEST(Cte104Read, TheOldImportFormsReads) {
    // The dest has a CPF and no CNPJ, the case in which the form must fall back to the second
    // number. The emit has a CNPJ, and the taker sits one level deeper, in toma03.
    auto doc = LoadCteText(V104(QStringLiteral("<ide><toma03><toma>0</toma></toma03></ide><emit><CNPJ>11</CNPJ></emit><dest><CPF>22</CPF></dest>")));
    auto inf = InfCteOf(*doc);
    EXPECT_EQ(inf->Get_emit()->Get_CNPJ(), QStringLiteral("11"));
    // A missing element reads as an empty string and raises no error, which is what lets a caller
    // test CNPJ first and then go on to CPF. QString compares null and empty as equal, so this
    // line does not tell the two apart.
    EXPECT_EQ(inf->Get_dest()->Get_CNPJ(), QString());
    EXPECT_EQ(inf->Get_dest()->Get_CPF(), QStringLiteral("22"));
    EXPECT_EQ(inf->Get_ide()->Get_toma03()->Get_toma(), QStringLiteral("0"));
}

// ------------------------------------------------------------------ root

TEST(Cte104Root, CteProcBindsWithTheUnitsOwnRoot) {
    // Uses the full fixture, but looks at nothing below the root: its class, its identifier, its
    // version and which unit's interface it answers to.
    auto doc = LoadCteFixture("cteProc_v104_full.xml");
    auto root = GetCteProcDocumentV104(*doc);
    EXPECT_STREQ(root->ClassName(), "TXMLCteProc");
    // The identifier is pinned as literal text. If it is changed in the unit, or replaced by the
    // one of another interface, this fails although the class and interface names still match.
    EXPECT_STREQ(IXMLCteProc::IID, "{CACDC3D5-6989-48F9-A8F2-03DA98C5778D}");
    EXPECT_EQ(root->Get_versao(), QStringLiteral("1.04"));
    // Both units call their root interface IXMLCteProc, so the namespace is all that separates the
    // two types in the source. The query must fail at run time as well: a root bound by the 1.04
    // loader is not to pass for a 2.00 one.
    v200::IXMLCteProcPtr other;
    EXPECT_FALSE(XMLSupports<v200::IXMLCteProc>(root, other));
}

// Two kinds of failure are kept apart. Well-formed XML with the wrong root is turned down by the
// binding with one fixed message, while text that is not well-formed gives a parse error that
// carries a position.
TEST(Cte104Root, BadDocumentsFailClearly) {
    // One condition is broken at a time. The first has the right root name and version but no
    // namespace; the second has the namespace but starts at CTe, without the cteProc around it;
    // the third has the namespace and version 1.04 under a different root name. So a matching
    // versao does not make up for a wrong root.
    const QString cases[] = {
        QStringLiteral("<cteProc versao=\"1.04\"><CTe/></cteProc>"),
        QStringLiteral("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"/>"),
        QStringLiteral("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"/>"),
    };
    for (const QString& text : cases) {
        auto doc = LoadCteText(text);
        // The loader call is wrapped in a lambda so that CteMessageOf can run it and hand back the
        // text of the error. The input is added to the failure output because the expected message
        // is the same for the three cases and would not tell which one failed.
        EXPECT_EQ(CteMessageOf([&] { GetCteProcDocumentV104(*doc); }), QStringLiteral("Interface not supported")) << text.toStdString();
    }
    // Built by hand here, not through LoadCteText, so that the moment of the error can be seen.
    // SetXML stands outside the try block: it has to accept the broken text without throwing, and
    // the error has to come from the loader call inside.
    TXMLDocument broken;
    broken.SetXML(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\">\n<CTe attr=></CTe>\n</cteProc>"));
    try {
        GetCteProcDocumentV104(broken);
        // Reached when the loader returns normally. FAIL() ends the test there, so a loader that
        // accepts the broken text cannot slip past the checks in the handler.
        FAIL() << "no error";
    } catch (const EDOMParseError& e) {
        EXPECT_EQ(e.Line(), 2);
        // The message must carry the position as well as the Line() value, since a user sees the
        // text. The check stops after the word column and leaves the column number open, so it
        // holds however far into the tag the parser gets before it gives up.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("line 2, column"))) << e.what();
    }
}

// Every interface of the unit has its own identifier, none shared with 2.00.
TEST(Cte104Root, InterfaceIdentifiersDifferFromThoseOf200) {
    // A single set is filled from both units, so an identifier repeated within one unit fails in
    // the same way as one shared between them. The keys are std::string, which means the text is
    // compared and not the address of a literal.
    std::set<std::string> ids;
    // The first entry is the 1.04 family and the second the 2.00 one. insert() returns false in
    // second when the text is already there, so the failure is reported at the later of the two
    // holders. For an identifier common to both units that is the 2.00 class, and the message
    // gives its family and interface name.
    for (const TXMLBindingFamily* fam : {&BindingFamily(), &v200::BindingFamily()})
        for (int i = 0; i < fam->classCount; ++i)
            EXPECT_TRUE(ids.insert(fam->classes[i].iid).second) << fam->name << " " << fam->classes[i].interfaceName;
}

// ------------------------------------------------------------------ what differs from 2.00

TEST(Cte104Classes, TheClassesThatDifferFrom200) {
    struct Case { const char* cls; const char* members; };
    // The members are listed in the order in which the class table declares them, with attributes
    // such as versao and Id in the same list as the elements. The order counts, because the names
    // are joined into one string before they are compared.
    const Case cases[] = {
        {"TXMLInfCte", "versao,Id,ide,compl,emit,rem,exped,receb,dest,vPrest,imp,infCTeNorm,infCteComp,infCteAnu"},
        {"TXMLRem", "CNPJ,CPF,IE,xNome,xFant,fone,enderReme,email,infNF,infNFe,infOutros"},
        {"TXMLInfNF", "nRoma,nPed,mod,serie,nDoc,dEmi,vBC,vICMS,vBCST,vST,vProd,vNF,nCFOP,nPeso,PIN,locRet"},
        {"TXMLInfNFe", "chave,PIN"},
        {"TXMLInfOutros", "tpDoc,descOutros,nDoc,dEmi,vDocFisc"},
        {"TXMLInfCTeNorm", "infCarga,contQt,docAnt,seg,infModal,peri,veicNovos,cobr,infCteSub"},
        {"TXMLContQt", "nCont,lacContQt,dPrev"},
        {"TXMLRefNF", "CNPJ,mod,serie,subserie,nro,valor,dEmi"},
        {"TXMLInfCteComp", "chave,vPresComp,impComp"},
        {"TXMLVPresComp", "vTPrest,compComp"},
        {"TXMLImpComp", "ICMSComp,vTotTrib,infAdFisco"},
        {"TXMLTEndReEnt", "CNPJ,CPF,xNome,xLgr,nro,xCpl,xBairro,cMun,xMun,UF"},
    };
    // Joins the declared names with commas and compares once per class, so an added, dropped,
    // renamed or moved member fails and the output shows both full lists. For TXMLInfNFe the
    // joined text is "chave,PIN"; a third member would make it longer and fail.
    for (const Case& c : cases) {
        const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), QLatin1String(c.cls));
        // A fatal check, because cls is dereferenced just below. It ends the whole test, so after
        // a missing class the later rows and the checks behind the loop are not run.
        ASSERT_TRUE(cls) << c.cls;
        QStringList names;
        for (int i = 0; i < cls->memberCount; ++i) names << QLatin1String(cls->members[i].name);
        EXPECT_EQ(names.join(QLatin1Char(',')), QLatin1String(c.members)) << c.cls;
    }
    // These classes must not be found in the 1.04 family. In 1.04 the sender's documents hang
    // directly under rem, where 2.00 reaches them through infDoc in infCTeNorm, so a class of this
    // list turning up here would mean that the two units had been mixed.
    for (const char* absent : {"TXMLAutXML", "TXMLInfDoc", "TXMLTUnidadeTransp", "TXMLTUnidCarga", "TXMLLacUnidTransp", "TXMLLacUnidCarga"})
        EXPECT_FALSE(FindBindingClass(BindingFamily(), QLatin1String(absent))) << absent;
    // tags lists the elements that one class serves, joined by a comma in a fixed order. The
    // address class is used for locRet, under a note, and for locEnt, under dest. The loop above
    // has already made sure that this class exists.
    EXPECT_STREQ(FindBindingClass(BindingFamily(), QStringLiteral("TXMLTEndReEnt"))->tags, "locRet,locEnt");
    // The same sharing for taxes: one class serves ICMS in the service and ICMSComp in the
    // complement. The tax tests below rely on it when they pass both through the same getters.
    EXPECT_STREQ(FindBindingClass(BindingFamily(), QStringLiteral("TXMLTImp"))->tags, "ICMS,ICMSComp");
}

// ------------------------------------------------------------------ documents under rem

TEST(Cte104Rem, TheSendersDocumentsInDocumentOrder) {
    // The three kinds are mixed on purpose: N1, then the electronic note K1, then N2, then O1. The
    // typed lists have to pick their own elements out of that row, so N2 is item 1 of infNF
    // although it is the third document under rem.
    auto doc = LoadCteText(V104(QStringLiteral(
        "<rem><CNPJ>1</CNPJ><infNF><nDoc>N1</nDoc><locRet><xMun>RETIRA 1</xMun></locRet></infNF><infNFe><chave>K1</chave></infNFe>"
        "<infNF><nDoc>N2</nDoc></infNF><infOutros><nDoc>O1</nDoc></infOutros></rem>"
        "<dest><locEnt><xMun>ENTREGA</xMun></locEnt></dest>")));
    auto inf = InfCteOf(*doc);
    auto rem = inf->Get_rem();
    // The counts are asserted before the items are fetched, so a list that comes out too short
    // ends the test here and the calls below do not ask for an item that is not there.
    ASSERT_EQ(rem->Get_infNF()->Count(), 2);
    ASSERT_EQ(rem->Get_infNFe()->Count(), 1);
    ASSERT_EQ(rem->Get_infOutros()->Count(), 1);
    EXPECT_EQ(rem->Get_infNF()->Get_Item(0)->Get_nDoc(), QStringLiteral("N1"));
    EXPECT_EQ(rem->Get_infNF()->Get_Item(1)->Get_nDoc(), QStringLiteral("N2"));
    EXPECT_EQ(rem->Get_infNFe()->Get_Item(0)->Get_chave(), QStringLiteral("K1"));
    EXPECT_EQ(rem->Get_infOutros()->Get_Item(0)->Get_nDoc(), QStringLiteral("O1"));
    // The pointer type is written out instead of auto, so the line also checks at compile time
    // that the getter of a note's pick-up place gives the shared address interface.
    IXMLTEndReEntPtr locRet = rem->Get_infNF()->Get_Item(0)->Get_locRet();
    EXPECT_STREQ(locRet->ClassName(), "TXMLTEndReEnt");
    EXPECT_EQ(locRet->Get_xMun(), QStringLiteral("RETIRA 1"));
    // The pick-up place of a note and the delivery place share the class, not the element.
    auto locEnt = inf->Get_dest()->Get_locEnt();
    EXPECT_STREQ(locEnt->ClassName(), "TXMLTEndReEnt");
    // Writes through one of the two objects of the shared class. The delivery place must keep its
    // own text, or the objects would be sharing data as well as a class.
    locRet->Set_xMun(QStringLiteral("OUTRA"));
    EXPECT_EQ(locEnt->Get_xMun(), QStringLiteral("ENTREGA"));
    // Goes down from rem again instead of reading locRet, which shows that the write reached the
    // document and did not stay in the object held above.
    EXPECT_EQ(rem->Get_infNF()->Get_Item(0)->Get_locRet()->Get_xMun(), QStringLiteral("OUTRA"));
}

// The rem starts with no documents at all, so the list has to make its first element itself. The
// fragment has an email in it to show where the new element lands among the existing children.
TEST(Cte104Rem, AnElectronicNoteAddedHasKeyAndPinOnly) {
    auto doc = LoadCteText(V104(QStringLiteral("<rem><CNPJ>1</CNPJ><email>a@b</email></rem>")));
    auto rem = InfCteOf(*doc)->Get_rem();
    // Add() creates the element in the document and returns its typed interface, ready to be
    // filled. Nothing has to be inserted afterwards; the count below is already 1.
    auto nfe = rem->Get_infNFe()->Add();
    EXPECT_STREQ(nfe->ClassName(), "TXMLInfNFe");
    nfe->Set_chave(QStringLiteral("K"));
    nfe->Set_PIN(QStringLiteral("P"));
    EXPECT_EQ(rem->Get_infNFe()->Count(), 1);
    EXPECT_EQ(rem->Get_infNF()->Count(), 0);
    // The new infNFe is the last child of rem, after email, with chave before PIN as they were set
    // above. The fragment runs up to the closing rem tag, so it also shows that asking infNF for
    // its count left no empty infNF behind.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<rem><CNPJ>1</CNPJ><email>a@b</email><infNFe><chave>K</chave><PIN>P</PIN></infNFe></rem>")));
}

// ------------------------------------------------------------------ taxes

// The ICMS of the service (imp/ICMS) and of the complement (impComp/ICMSComp) read
// through the same class, each on its own element.
TEST(Cte104Taxes, TheComplementsIcmsReadsThroughTheSameClass) {
    // The full fixture is needed because it fills the tax groups on both sides, so one document
    // can be read twice through the same code.
    auto doc = LoadCteFixture("cteProc_v104_full.xml");
    auto inf = InfCteOf(*doc);
    // Both pointers are declared with the same type. This is what allows one getter per row in the
    // table below to be run on the service and on the complement.
    IXMLTImpPtr icms = inf->Get_imp()->Get_ICMS();
    IXMLTImpPtr comp = inf->Get_infCteComp()->Get_impComp()->Get_ICMSComp();
    EXPECT_STREQ(comp->ClassName(), "TXMLTImp");
    // The class name is the same for both objects, so the element name is what proves that this
    // one came from the complement and is not the service's ICMS again.
    EXPECT_EQ(comp->LocalName(), QStringLiteral("ICMSComp"));
    // The groups have different interface types, so no member pointer or common base is used: a
    // function per row goes down its own path and returns a string. ofImp and ofComp are the
    // values expected on the two sides.
    struct Case { const char* group; std::function<QString(const IXMLTImpPtr&)> cst; const char* ofImp; const char* ofComp; };
    // Six rows read CST. ICMSSN is read through indSN instead, the member that the fixture fills
    // for that group. The two expected values differ in each row, so a getter that ended up in the
    // wrong block could not pass both checks.
    const Case cases[] = {
        {"ICMS00", [](const IXMLTImpPtr& t) { return t->Get_ICMS00()->Get_CST(); }, "00", "C00"},
        {"ICMS20", [](const IXMLTImpPtr& t) { return t->Get_ICMS20()->Get_CST(); }, "20", "C20"},
        {"ICMS45", [](const IXMLTImpPtr& t) { return t->Get_ICMS45()->Get_CST(); }, "45", "C45"},
        {"ICMS60", [](const IXMLTImpPtr& t) { return t->Get_ICMS60()->Get_CST(); }, "60", "C60"},
        {"ICMS90", [](const IXMLTImpPtr& t) { return t->Get_ICMS90()->Get_CST(); }, "90", "C90"},
        {"ICMSOutraUF", [](const IXMLTImpPtr& t) { return t->Get_ICMSOutraUF()->Get_CST(); }, "C1-200", "C1-288"},
        {"ICMSSN", [](const IXMLTImpPtr& t) { return t->Get_ICMSSN()->Get_indSN(); }, "C1-205", "C1-293"},
    };
    // For ICMS20, for example, the same function must give "20" from the service and "C20" from
    // the complement.
    for (const Case& c : cases) {
        EXPECT_EQ(c.cst(icms), QLatin1String(c.ofImp)) << c.group;
        EXPECT_EQ(c.cst(comp), QLatin1String(c.ofComp)) << c.group;
    }
    // After the reads comes a write on the complement's side. The service's vICMS, C1-186 in the
    // fixture, must not turn into 9.99. The check asks for a different value rather than the exact
    // one, as the full table already pins the latter.
    comp->Get_ICMS00()->Set_vICMS(QStringLiteral("9.99"));
    EXPECT_NE(icms->Get_ICMS00()->Get_vICMS(), QStringLiteral("9.99"));
}

TEST(Cte104Taxes, ServiceComponentsAndComplementComponentsAreDifferentClasses) {
    // The two component groups look alike, with xNome and vComp in both, and vTPrest occurs under
    // both parents. The amounts are chosen so that they cannot be confused: 100 for the service,
    // 30 for the complement, made up of 20 and 10.
    auto doc = LoadCteText(V104(QStringLiteral(
        "<vPrest><vTPrest>100</vTPrest><Comp><xNome>FRETE</xNome><vComp>100</vComp></Comp></vPrest>"
        "<infCteComp><chave>K</chave><vPresComp><vTPrest>30</vTPrest><compComp><xNome>ESCOLTA</xNome><vComp>20</vComp></compComp>"
        "<compComp><xNome>NOTURNO</xNome><vComp>10</vComp></compComp></vPresComp></infCteComp>")));
    auto inf = InfCteOf(*doc);
    auto comp = inf->Get_vPrest()->Get_Comp()->Get_Item(0);
    // Holds the list itself and not an item, so that the count can be asserted before item 1 is
    // fetched.
    auto compComp = inf->Get_infCteComp()->Get_vPresComp()->Get_compComp();
    EXPECT_STREQ(comp->ClassName(), "TXMLComp");
    ASSERT_EQ(compComp->Count(), 2);
    EXPECT_STREQ(compComp->Get_Item(1)->ClassName(), "TXMLCompComp");
    EXPECT_EQ(compComp->Get_Item(1)->Get_xNome(), QStringLiteral("NOTURNO"));
    EXPECT_EQ(compComp->Get_Item(1)->Get_vComp(), QStringLiteral("10"));
    // The same tag name under two parents. A search through the whole document for vTPrest would
    // meet the service's 100 first; the complement has to give its own 30.
    EXPECT_EQ(inf->Get_infCteComp()->Get_vPresComp()->Get_vTPrest(), QStringLiteral("30"));
    EXPECT_EQ(inf->Get_vPrest()->Get_vTPrest(), QStringLiteral("100"));
}

// ------------------------------------------------------------------ container quantities

TEST(Cte104Norm, ContainerQuantitiesWithAndWithoutSeals) {
    // Container A has two seals and container B has none, so the lists inside the items are tested
    // full and empty side by side. The seals of A stand before its dPrev, which matters for the
    // position checked at the end.
    auto doc = LoadCteText(V104(QStringLiteral(
        "<infCTeNorm><infCarga><vCarga>1</vCarga></infCarga>"
        "<contQt><nCont>A</nCont><lacContQt><nLacre>A1</nLacre></lacContQt><lacContQt><nLacre>A2</nLacre></lacContQt><dPrev>2010-05-02</dPrev></contQt>"
        "<contQt><nCont>B</nCont><dPrev>2010-05-03</dPrev></contQt></infCTeNorm>")));
    auto norm = InfCteOf(*doc)->Get_infCTeNorm();
    auto containers = norm->Get_contQt();
    // Fatal, because both items are fetched straight away. The count is that of contQt alone: the
    // infCarga before them is a child of infCTeNorm too, but of another tag.
    ASSERT_EQ(containers->Count(), 2);
    auto a = containers->Get_Item(0);
    auto b = containers->Get_Item(1);
    EXPECT_EQ(a->Get_nCont(), QStringLiteral("A"));
    ASSERT_EQ(a->Get_lacContQt()->Count(), 2);
    EXPECT_EQ(a->Get_lacContQt()->Get_Item(1)->Get_nLacre(), QStringLiteral("A2"));
    EXPECT_EQ(a->Get_dPrev(), QStringLiteral("2010-05-02"));
    EXPECT_EQ(b->Get_nCont(), QStringLiteral("B"));
    // A container without seals gives a list with no items, not an error and not the seals of A. A
    // caller can loop over it without asking first whether it is there.
    EXPECT_EQ(b->Get_lacContQt()->Count(), 0);
    EXPECT_EQ(b->Get_dPrev(), QStringLiteral("2010-05-03"));
    // Fills the empty list of B through the one-line form: Add() makes the lacContQt element and
    // returns it, and the seal number is set on the result.
    b->Get_lacContQt()->Add()->Set_nLacre(QStringLiteral("B1"));
    // The seal list belongs to its own container, so A still has the two seals it was loaded with.
    EXPECT_EQ(a->Get_lacContQt()->Count(), 2);
    // In B the added lacContQt comes after dPrev, while in A the loaded ones come before it. Add()
    // puts the new element at the end of the parent and does not look for the place it has in the
    // loaded siblings. Code that needs a fixed order of children has to fill them in that order.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<contQt><nCont>B</nCont><dPrev>2010-05-03</dPrev><lacContQt><nLacre>B1</nLacre></lacContQt></contQt>")));
}

// ------------------------------------------------------------------ versions and loaders

// The screens bind every cteProc through the 2.00 loader first to read its version.
TEST(CteVersions, EveryVersionBindsThroughThe200LoaderAndReportsIt) {
    struct Case { const char* fixture; const char* versao; };
    // The expected version is written next to the file name and not derived from it, so a fixture
    // holding the wrong version is noticed.
    const Case cases[] = {
        {"cteProc_v104_full.xml", "1.04"}, {"cteProc_v200_full.xml", "2.00"}, {"cteProc_v300.xml", "3.00"}};
    for (const Case& c : cases) {
        auto doc = LoadCteFixture(c.fixture);
        // The 2.00 loader does not turn a cteProc down because of its versao, so getting a root
        // back says nothing about the version. A caller has to read Get_versao() and then bind
        // again through the 1.04 loader when it needs the members of 1.04.
        auto root = v200::GetCteProcDocumentV200(*doc);
        EXPECT_EQ(root->Get_versao(), QLatin1String(c.versao)) << c.fixture;
        // The version stands in two places, on cteProc and on infCte, and both are read through
        // the binding. In these fixtures they agree; the test does not claim that a document must
        // have them equal.
        EXPECT_EQ(root->Get_CTe()->Get_infCte()->Get_versao(), QLatin1String(c.versao)) << c.fixture;
    }
}

// What the import form for 3.00 reads of a 3.00 CT-e through the 2.00 binding.
TEST(CteVersions, A300DocumentReadsThroughThe200Binding) {
    // Binds a newer document with the older unit. Elements that kept their name and place read
    // normally, which the first part of the test goes through; the last lines show what happens to
    // the others.
    auto doc = LoadCteFixture("cteProc_v300.xml");
    auto inf = v200::GetCteProcDocumentV200(*doc)->Get_CTe()->Get_infCte();
    EXPECT_EQ(inf->Get_Id(), QStringLiteral("CTe35180311222333000144570010000078901000078905"));
    EXPECT_EQ(inf->Get_ide()->Get_nCT(), QStringLiteral("7890"));
    // The value is text and comes back as written, with the offset from UTC at the end. The 1.04
    // fixture has no offset in its dhEmi, so code that turns this string into a date has to accept
    // both forms.
    EXPECT_EQ(inf->Get_ide()->Get_dhEmi(), QStringLiteral("2018-03-05T14:20:00-03:00"));
    EXPECT_EQ(inf->Get_ide()->Get_CFOP(), QStringLiteral("6353"));
    EXPECT_EQ(inf->Get_emit()->Get_CNPJ(), QStringLiteral("11222333000144"));
    // Holds the two numbers already read, not the interfaces, because rem and dest have different
    // types and could not stand in one array as they are.
    struct Party { const char* who; QString cnpj; QString cpf; const char* expected; };
    const Party parties[] = {
        {"rem", inf->Get_rem()->Get_CNPJ(), inf->Get_rem()->Get_CPF(), "12345678909"},
        {"dest", inf->Get_dest()->Get_CNPJ(), inf->Get_dest()->Get_CPF(), "98765432100"},
    };
    // Both parties of this document are identified by CPF. Each row first makes sure that CNPJ is
    // empty and then makes the choice a caller would: CNPJ if there is one, otherwise CPF. Without
    // the first check, a wrong number in CNPJ would show just as a wrong final result.
    for (const Party& p : parties) {
        EXPECT_EQ(p.cnpj, QString()) << p.who;
        EXPECT_EQ(p.cnpj.isEmpty() ? p.cpf : p.cnpj, QLatin1String(p.expected)) << p.who;
    }
    EXPECT_EQ(inf->Get_vPrest()->Get_vTPrest(), QStringLiteral("3250.00"));
    auto comps = inf->Get_vPrest()->Get_Comp();
    // Stops the test if the list is short, since the component at index 1 is read twice below.
    ASSERT_EQ(comps->Count(), 2);
    EXPECT_EQ(comps->Get_Item(1)->Get_xNome(), QStringLiteral("GRIS"));
    EXPECT_EQ(comps->Get_Item(1)->Get_vComp(), QStringLiteral("250.00"));
    // The amounts are read as stored and nothing is calculated. They do fit together, as 390.00 is
    // 12 percent of the base of 3250.00, but neither the binding nor this test depends on that.
    auto icms00 = inf->Get_imp()->Get_ICMS()->Get_ICMS00();
    EXPECT_EQ(icms00->Get_CST(), QStringLiteral("00"));
    EXPECT_EQ(icms00->Get_vBC(), QStringLiteral("3250.00"));
    EXPECT_EQ(icms00->Get_vICMS(), QStringLiteral("390.00"));
    // The notes are taken from infDoc under infCTeNorm, the place that the 2.00 unit binds. The
    // 1.04 unit has no class for infDoc and looks for them under rem.
    EXPECT_EQ(inf->Get_infCTeNorm()->Get_infDoc()->Get_infNFe()->Get_Item(0)->Get_chave(),
              QStringLiteral("35180399888777000166550010000456781000456789"));
    // Members that 3.00 renamed read empty through 2.00: the taker is toma3 there, the
    // complemented CT-e's key chCTe.
    EXPECT_EQ(inf->Get_ide()->Get_toma03()->Get_toma(), QString());
    EXPECT_EQ(inf->Get_infCteComp()->Get_chave(), QString());
    // Must come after the read of toma03 above, because that read is what puts the element there.
    // A single child that is missing is added when it is asked for, so saving a document after
    // reading it can write more than was loaded. The search text cannot match the document's own
    // toma3.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<toma03>")));   // made by the read
}

TEST(CteVersions, A200DocumentThroughThe104LoaderHasNoDocumentsUnderRem) {
    // The opposite direction to the tests above: a newer document bound by the 1.04 unit. This
    // loader accepts the other version as well, and the root reports 2.00 unchanged.
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    auto root = GetCteProcDocumentV104(*doc);
    EXPECT_EQ(root->Get_versao(), QStringLiteral("2.00"));
    auto rem = root->Get_CTe()->Get_infCte()->Get_rem();
    // No error tells the caller that the notes are missing. The three lists are just empty, so a
    // 2.00 document read through the wrong unit looks like one without documents, which is why the
    // version has to be read before the unit is chosen.
    EXPECT_EQ(rem->Get_infNF()->Count(), 0);
    EXPECT_EQ(rem->Get_infNFe()->Count(), 0);
    EXPECT_EQ(rem->Get_infOutros()->Count(), 0);
    // Shows that rem itself was found and bound, so the zeros above come from the lists and not
    // from an absent sender. The C2 prefix marks filler values of the 2.00 fixture, as C1 does in
    // the 1.04 one.
    EXPECT_EQ(rem->Get_CNPJ(), QStringLiteral("C2-075"));
    // Its locColeta stays a plain node: this unit does not bind it.
    auto coleta = rem->ChildNodes().FindNode(QStringLiteral("locColeta"));
    ASSERT_TRUE(coleta);
    // The base class name is the sign of an unbound node; a bound one gives the name of its own
    // class, such as TXMLRem.
    EXPECT_STREQ(coleta->ClassName(), "TXMLNode");
}

// One document is bound three times in a row, by 2.00, by 1.04 and by 2.00 again. The order
// matters, as each step checks what the loader call before it left behind.
TEST(CteVersions, BindingByTheOtherLoaderReplacesTheFirst) {
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    // Both pointers are kept until the end of the test on purpose: first for the comparison of
    // objects and the late read of the root, held for a late read further down in the tree.
    auto first = v200::GetCteProcDocumentV200(*doc);
    auto held = first->Get_CTe()->Get_infCte()->Get_ide();
    auto second = GetCteProcDocumentV104(*doc);
    // The two root interfaces are unrelated types, so they are compared as plain addresses.
    // Because first is still held, its object is alive and the new one cannot have been given the
    // same address, which makes a difference here mean two objects.
    EXPECT_NE(static_cast<void*>(second.get()), static_cast<void*>(first.get()));
    v200::IXMLCteProcPtr as200;
    // The new root must not answer to the 2.00 interface. Had the loader handed back what the
    // first call bound, this query would succeed.
    EXPECT_FALSE(XMLSupports<v200::IXMLCteProc>(second, as200));
    // Checks below the root as well: rem was part of the 2.00 binding and must now come as the
    // class of this unit, not as something kept from before.
    EXPECT_STREQ(second->Get_CTe()->Get_infCte()->Get_rem()->ClassName(), "TXMLRem");
    // The number was loaded once and no text is parsed again in this test, so reading it through
    // the second binding shows that binding anew leaves the content alone.
    EXPECT_EQ(second->Get_CTe()->Get_infCte()->Get_ide()->Get_nCT(), QStringLiteral("456"));
    // What was held from the first binding still reads.
    EXPECT_EQ(first->Get_versao(), QStringLiteral("2.00"));
    // held lies three levels below the first root. It must go on working after its document has
    // been bound by the other unit, so a form that keeps such a pointer does not lose it when
    // another part of the program binds the document again.
    EXPECT_EQ(held->Get_nCT(), QStringLiteral("456"));
    // And binding by 2.00 again gives 2.00 objects once more.
    auto third = v200::GetCteProcDocumentV200(*doc);
    // locColeta is a typed member in 2.00 and a plain node under 1.04, as the test before this one
    // shows. Reading its CNPJ through the typed getter therefore proves that the third call built
    // 2.00 objects below rem and did not stay with what the 1.04 loader had made.
    EXPECT_EQ(third->Get_CTe()->Get_infCte()->Get_rem()->Get_locColeta()->Get_CNPJ(), QStringLiteral("C2-092"));
}

}  // namespace cte104_tests
