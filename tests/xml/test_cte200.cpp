// The processed CT-e 2.00 binding: the full document read back field by field, the root
// and its errors, classes bound on several tags, the carried documents with their units
// of transport and cargo, the earlier documents, the route, case-exact tags, single
// members, the modal, and the other versions read through this binding.
#include "xml/cte/procCTe_v200.h"

#include "BindingWalk.h"

namespace cte200_tests {

using namespace procCTe_v200;
using namespace cte_binding_tests;

// The exact comparison in AnEmptyDocumentGetsItsRootInTheCteNamespace shows what this text looks
// like: no XML declaration, children written without indentation, and a newline at the end. The
// other tests search it for fragments written in one run, so indented output would break them even
// when the tree is right.
QString Xml(TXMLDocument& doc) { return doc.SaveToXML(false); }
// Takes the children of infCte as markup, not infCte itself: callers pass strings that begin with
// elements such as ide or compl, and InfCteOf then lands on the element that holds them. An empty
// string is accepted too and gives a document without a Signature.
QString V200(const QString& infCte) { return CteProcText(QStringLiteral("2.00"), infCte); }
// Walks from the document element down to infCte through the bound getters. Under a document's
// default options such a getter creates what it does not find, so this walk is not a pure query on
// a document that lacks CTe or infCte. A document element other than cteProc in the CT-e namespace
// makes the first call throw.
IXMLInfCtePtr InfCteOf(TXMLDocument& doc) { return GetCteProcDocumentV200(doc)->Get_CTe()->Get_infCte(); }

// ------------------------------------------------------------------ the whole document

TEST(Cte200Read, FullDocumentReadsBackFieldByField) {
    // The same fixture serves the accessor, root and signature tests, so changing a value in it
    // means changing this table and possibly their literals as well.
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    auto root = GetCteProcDocumentV200(*doc);
    // Each row pairs a path from the root with the text expected there. Attributes and child
    // elements are written alike: infCte/versao is an attribute, ide/cUF an element. A collection
    // named without an index stands for its size, and indexes start at 0, so fluxo/pass gives "3"
    // and the items are pass[0] to pass[2]. The numbered C2 values differ from row to row, so a
    // getter bound on a neighbouring tag shows up as a wrong number instead of passing by chance.
    static const TCtePathCase cases[] = {
        {"versao", "2.00"},
        {"CTe/infCte/versao", "2.00"},
        {"CTe/infCte/Id", "CTe35140612345678000190570010000004561000004568"},
        {"CTe/infCte/ide/cUF", "35"},
        {"CTe/infCte/ide/cCT", "00000456"},
        {"CTe/infCte/ide/CFOP", "5353"},
        {"CTe/infCte/ide/natOp", "PRESTACAO DE SERVICO DE TRANSPORTE"},
        {"CTe/infCte/ide/forPag", "C2-001"},
        {"CTe/infCte/ide/mod", "57"},
        {"CTe/infCte/ide/serie", "1"},
        {"CTe/infCte/ide/nCT", "456"},
        {"CTe/infCte/ide/dhEmi", "2014-06-10T08:15:00"},
        {"CTe/infCte/ide/tpImp", "C2-002"},
        {"CTe/infCte/ide/tpEmis", "C2-003"},
        {"CTe/infCte/ide/cDV", "8"},
        {"CTe/infCte/ide/tpAmb", "C2-004"},
        {"CTe/infCte/ide/tpCTe", "C2-005"},
        {"CTe/infCte/ide/procEmi", "C2-006"},
        {"CTe/infCte/ide/verProc", "C2-007"},
        {"CTe/infCte/ide/refCTE", "C2-008"},
        {"CTe/infCte/ide/cMunEnv", "C2-009"},
        {"CTe/infCte/ide/xMunEnv", "C2-010"},
        {"CTe/infCte/ide/UFEnv", "C2-011"},
        {"CTe/infCte/ide/modal", "C2-012"},
        {"CTe/infCte/ide/tpServ", "C2-013"},
        {"CTe/infCte/ide/cMunIni", "C2-014"},
        {"CTe/infCte/ide/xMunIni", "C2-015"},
        {"CTe/infCte/ide/UFIni", "C2-016"},
        {"CTe/infCte/ide/cMunFim", "C2-017"},
        {"CTe/infCte/ide/xMunFim", "C2-018"},
        {"CTe/infCte/ide/UFFim", "C2-019"},
        {"CTe/infCte/ide/retira", "C2-020"},
        {"CTe/infCte/ide/xDetRetira", "C2-021"},
        {"CTe/infCte/ide/toma03/toma", "C2-022"},
        {"CTe/infCte/ide/toma4/toma", "C2-023"},
        {"CTe/infCte/ide/toma4/CNPJ", "C2-024"},
        {"CTe/infCte/ide/toma4/CPF", "C2-025"},
        {"CTe/infCte/ide/toma4/IE", "C2-026"},
        {"CTe/infCte/ide/toma4/xNome", "C2-027"},
        {"CTe/infCte/ide/toma4/xFant", "C2-028"},
        {"CTe/infCte/ide/toma4/fone", "C2-029"},
        {"CTe/infCte/ide/toma4/enderToma/xLgr", "C2-030"},
        {"CTe/infCte/ide/toma4/enderToma/nro", "C2-031"},
        {"CTe/infCte/ide/toma4/enderToma/xCpl", "C2-032"},
        {"CTe/infCte/ide/toma4/enderToma/xBairro", "C2-033"},
        {"CTe/infCte/ide/toma4/enderToma/cMun", "C2-034"},
        {"CTe/infCte/ide/toma4/enderToma/xMun", "C2-035"},
        {"CTe/infCte/ide/toma4/enderToma/CEP", "C2-036"},
        {"CTe/infCte/ide/toma4/enderToma/UF", "C2-037"},
        {"CTe/infCte/ide/toma4/enderToma/cPais", "C2-038"},
        {"CTe/infCte/ide/toma4/enderToma/xPais", "C2-039"},
        {"CTe/infCte/ide/toma4/email", "C2-040"},
        {"CTe/infCte/ide/dhCont", "2014-06-10T07:59:58"},
        {"CTe/infCte/ide/xJust", "C2-041"},
        {"CTe/infCte/compl/xCaracAd", "C2-042"},
        {"CTe/infCte/compl/xCaracSer", "C2-043"},
        {"CTe/infCte/compl/xEmi", "C2-044"},
        {"CTe/infCte/compl/fluxo/xOrig", "C2-045"},
        {"CTe/infCte/compl/fluxo/pass", "3"},
        {"CTe/infCte/compl/fluxo/pass[0]/xPass", "C2-046"},
        {"CTe/infCte/compl/fluxo/pass[1]/xPass", "C2-047"},
        {"CTe/infCte/compl/fluxo/pass[2]/xPass", "C2-048"},
        {"CTe/infCte/compl/fluxo/xDest", "C2-049"},
        {"CTe/infCte/compl/fluxo/xRota", "C2-050"},
        {"CTe/infCte/compl/Entrega/semData/tpPer", "C2-051"},
        {"CTe/infCte/compl/Entrega/comData/tpPer", "C2-052"},
        {"CTe/infCte/compl/Entrega/comData/dProg", "2014-06-12"},
        {"CTe/infCte/compl/Entrega/noPeriodo/tpPer", "C2-053"},
        {"CTe/infCte/compl/Entrega/noPeriodo/dIni", "2014-06-13"},
        {"CTe/infCte/compl/Entrega/noPeriodo/dFim", "2014-06-14"},
        {"CTe/infCte/compl/Entrega/semHora/tpHor", "C2-054"},
        {"CTe/infCte/compl/Entrega/comHora/tpHor", "C2-055"},
        {"CTe/infCte/compl/Entrega/comHora/hProg", "10:30:00"},
        {"CTe/infCte/compl/Entrega/noInter/tpHor", "C2-056"},
        {"CTe/infCte/compl/Entrega/noInter/hIni", "08:00:00"},
        {"CTe/infCte/compl/Entrega/noInter/hFim", "17:45:00"},
        {"CTe/infCte/compl/origCalc", "C2-057"},
        {"CTe/infCte/compl/destCalc", "C2-058"},
        {"CTe/infCte/compl/xObs", "C2-059"},
        {"CTe/infCte/compl/ObsCont/xCampo", "C2-060"},
        {"CTe/infCte/compl/ObsCont/xTexto", "C2-061"},
        {"CTe/infCte/compl/ObsFisco/xCampo", "C2-062"},
        {"CTe/infCte/compl/ObsFisco/xTexto", "C2-063"},
        {"CTe/infCte/emit/CNPJ", "12345678000190"},
        {"CTe/infCte/emit/IE", "C2-064"},
        {"CTe/infCte/emit/xNome", "TRANSPORTADORA MODELO LTDA"},
        {"CTe/infCte/emit/xFant", "C2-065"},
        {"CTe/infCte/emit/enderEmit/xLgr", "C2-066"},
        {"CTe/infCte/emit/enderEmit/nro", "C2-067"},
        {"CTe/infCte/emit/enderEmit/xCpl", "C2-068"},
        {"CTe/infCte/emit/enderEmit/xBairro", "C2-069"},
        {"CTe/infCte/emit/enderEmit/cMun", "C2-070"},
        {"CTe/infCte/emit/enderEmit/xMun", "C2-071"},
        {"CTe/infCte/emit/enderEmit/CEP", "C2-072"},
        {"CTe/infCte/emit/enderEmit/UF", "C2-073"},
        {"CTe/infCte/emit/enderEmit/fone", "C2-074"},
        {"CTe/infCte/rem/CNPJ", "C2-075"},
        {"CTe/infCte/rem/CPF", "C2-076"},
        {"CTe/infCte/rem/IE", "C2-077"},
        {"CTe/infCte/rem/xNome", "C2-078"},
        {"CTe/infCte/rem/xFant", "C2-079"},
        {"CTe/infCte/rem/fone", "C2-080"},
        {"CTe/infCte/rem/enderReme/xLgr", "C2-081"},
        {"CTe/infCte/rem/enderReme/nro", "C2-082"},
        {"CTe/infCte/rem/enderReme/xCpl", "C2-083"},
        {"CTe/infCte/rem/enderReme/xBairro", "C2-084"},
        {"CTe/infCte/rem/enderReme/cMun", "C2-085"},
        {"CTe/infCte/rem/enderReme/xMun", "C2-086"},
        {"CTe/infCte/rem/enderReme/CEP", "C2-087"},
        {"CTe/infCte/rem/enderReme/UF", "C2-088"},
        {"CTe/infCte/rem/enderReme/cPais", "C2-089"},
        {"CTe/infCte/rem/enderReme/xPais", "C2-090"},
        {"CTe/infCte/rem/email", "C2-091"},
        {"CTe/infCte/rem/locColeta/CNPJ", "C2-092"},
        {"CTe/infCte/rem/locColeta/CPF", "C2-093"},
        {"CTe/infCte/rem/locColeta/xNome", "C2-094"},
        {"CTe/infCte/rem/locColeta/xLgr", "C2-095"},
        {"CTe/infCte/rem/locColeta/nro", "C2-096"},
        {"CTe/infCte/rem/locColeta/xCpl", "C2-097"},
        {"CTe/infCte/rem/locColeta/xBairro", "C2-098"},
        {"CTe/infCte/rem/locColeta/cMun", "C2-099"},
        {"CTe/infCte/rem/locColeta/xMun", "C2-100"},
        {"CTe/infCte/rem/locColeta/UF", "C2-101"},
        {"CTe/infCte/exped/CNPJ", "C2-102"},
        {"CTe/infCte/exped/CPF", "C2-103"},
        {"CTe/infCte/exped/IE", "C2-104"},
        {"CTe/infCte/exped/xNome", "C2-105"},
        {"CTe/infCte/exped/fone", "C2-106"},
        {"CTe/infCte/exped/enderExped/xLgr", "C2-107"},
        {"CTe/infCte/exped/enderExped/nro", "C2-108"},
        {"CTe/infCte/exped/enderExped/xCpl", "C2-109"},
        {"CTe/infCte/exped/enderExped/xBairro", "C2-110"},
        {"CTe/infCte/exped/enderExped/cMun", "C2-111"},
        {"CTe/infCte/exped/enderExped/xMun", "C2-112"},
        {"CTe/infCte/exped/enderExped/CEP", "C2-113"},
        {"CTe/infCte/exped/enderExped/UF", "C2-114"},
        {"CTe/infCte/exped/enderExped/cPais", "C2-115"},
        {"CTe/infCte/exped/enderExped/xPais", "C2-116"},
        {"CTe/infCte/exped/email", "C2-117"},
        {"CTe/infCte/receb/CNPJ", "C2-118"},
        {"CTe/infCte/receb/CPF", "C2-119"},
        {"CTe/infCte/receb/IE", "C2-120"},
        {"CTe/infCte/receb/xNome", "C2-121"},
        {"CTe/infCte/receb/fone", "C2-122"},
        {"CTe/infCte/receb/enderReceb/xLgr", "C2-123"},
        {"CTe/infCte/receb/enderReceb/nro", "C2-124"},
        {"CTe/infCte/receb/enderReceb/xCpl", "C2-125"},
        {"CTe/infCte/receb/enderReceb/xBairro", "C2-126"},
        {"CTe/infCte/receb/enderReceb/cMun", "C2-127"},
        {"CTe/infCte/receb/enderReceb/xMun", "C2-128"},
        {"CTe/infCte/receb/enderReceb/CEP", "C2-129"},
        {"CTe/infCte/receb/enderReceb/UF", "C2-130"},
        {"CTe/infCte/receb/enderReceb/cPais", "C2-131"},
        {"CTe/infCte/receb/enderReceb/xPais", "C2-132"},
        {"CTe/infCte/receb/email", "C2-133"},
        {"CTe/infCte/dest/CNPJ", "98765432000110"},
        {"CTe/infCte/dest/CPF", "C2-134"},
        {"CTe/infCte/dest/IE", "C2-135"},
        {"CTe/infCte/dest/xNome", "FRIGORIFICO DESTINO S.A."},
        {"CTe/infCte/dest/fone", "C2-136"},
        {"CTe/infCte/dest/ISUF", "C2-137"},
        {"CTe/infCte/dest/enderDest/xLgr", "C2-138"},
        {"CTe/infCte/dest/enderDest/nro", "C2-139"},
        {"CTe/infCte/dest/enderDest/xCpl", "C2-140"},
        {"CTe/infCte/dest/enderDest/xBairro", "C2-141"},
        {"CTe/infCte/dest/enderDest/cMun", "C2-142"},
        {"CTe/infCte/dest/enderDest/xMun", "C2-143"},
        {"CTe/infCte/dest/enderDest/CEP", "C2-144"},
        {"CTe/infCte/dest/enderDest/UF", "C2-145"},
        {"CTe/infCte/dest/enderDest/cPais", "C2-146"},
        {"CTe/infCte/dest/enderDest/xPais", "C2-147"},
        {"CTe/infCte/dest/email", "C2-148"},
        {"CTe/infCte/dest/locEnt/CNPJ", "C2-149"},
        {"CTe/infCte/dest/locEnt/CPF", "C2-150"},
        {"CTe/infCte/dest/locEnt/xNome", "C2-151"},
        {"CTe/infCte/dest/locEnt/xLgr", "C2-152"},
        {"CTe/infCte/dest/locEnt/nro", "C2-153"},
        {"CTe/infCte/dest/locEnt/xCpl", "C2-154"},
        {"CTe/infCte/dest/locEnt/xBairro", "C2-155"},
        {"CTe/infCte/dest/locEnt/cMun", "C2-156"},
        {"CTe/infCte/dest/locEnt/xMun", "C2-157"},
        {"CTe/infCte/dest/locEnt/UF", "C2-158"},
        {"CTe/infCte/vPrest/vTPrest", "1520.75"},
        {"CTe/infCte/vPrest/vRec", "C2-159"},
        {"CTe/infCte/vPrest/Comp", "2"},
        {"CTe/infCte/vPrest/Comp[0]/xNome", "FRETE PESO"},
        {"CTe/infCte/vPrest/Comp[0]/vComp", "1400.00"},
        {"CTe/infCte/vPrest/Comp[1]/xNome", "PEDAGIO"},
        {"CTe/infCte/vPrest/Comp[1]/vComp", "120.75"},
        {"CTe/infCte/imp/ICMS/ICMS00/CST", "00"},
        {"CTe/infCte/imp/ICMS/ICMS00/vBC", "C2-160"},
        {"CTe/infCte/imp/ICMS/ICMS00/pICMS", "C2-161"},
        {"CTe/infCte/imp/ICMS/ICMS00/vICMS", "C2-162"},
        {"CTe/infCte/imp/ICMS/ICMS20/CST", "20"},
        {"CTe/infCte/imp/ICMS/ICMS20/pRedBC", "C2-163"},
        {"CTe/infCte/imp/ICMS/ICMS20/vBC", "C2-164"},
        {"CTe/infCte/imp/ICMS/ICMS20/pICMS", "C2-165"},
        {"CTe/infCte/imp/ICMS/ICMS20/vICMS", "C2-166"},
        {"CTe/infCte/imp/ICMS/ICMS45/CST", "45"},
        {"CTe/infCte/imp/ICMS/ICMS60/CST", "60"},
        {"CTe/infCte/imp/ICMS/ICMS60/vBCSTRet", "C2-167"},
        {"CTe/infCte/imp/ICMS/ICMS60/vICMSSTRet", "C2-168"},
        {"CTe/infCte/imp/ICMS/ICMS60/pICMSSTRet", "C2-169"},
        {"CTe/infCte/imp/ICMS/ICMS60/vCred", "C2-170"},
        {"CTe/infCte/imp/ICMS/ICMS90/CST", "90"},
        {"CTe/infCte/imp/ICMS/ICMS90/pRedBC", "C2-171"},
        {"CTe/infCte/imp/ICMS/ICMS90/vBC", "C2-172"},
        {"CTe/infCte/imp/ICMS/ICMS90/pICMS", "C2-173"},
        {"CTe/infCte/imp/ICMS/ICMS90/vICMS", "C2-174"},
        {"CTe/infCte/imp/ICMS/ICMS90/vCred", "C2-175"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/CST", "C2-176"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/pRedBCOutraUF", "C2-177"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/vBCOutraUF", "C2-178"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/pICMSOutraUF", "C2-179"},
        {"CTe/infCte/imp/ICMS/ICMSOutraUF/vICMSOutraUF", "C2-180"},
        {"CTe/infCte/imp/ICMS/ICMSSN/indSN", "C2-181"},
        {"CTe/infCte/imp/vTotTrib", "C2-182"},
        {"CTe/infCte/imp/infAdFisco", "C2-183"},
        {"CTe/infCte/infCTeNorm/infCarga/vCarga", "C2-184"},
        {"CTe/infCte/infCTeNorm/infCarga/proPred", "CARNE BOVINA RESFRIADA"},
        {"CTe/infCte/infCTeNorm/infCarga/xOutCat", "C2-185"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ", "2"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[0]/cUnid", "01"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[0]/tpMed", "PESO BRUTO"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[0]/qCarga", "C2-186"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[1]/cUnid", "03"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[1]/tpMed", "C2-187"},
        {"CTe/infCte/infCTeNorm/infCarga/infQ[1]/qCarga", "C2-188"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF", "2"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/nRoma", "C2-189"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/nPed", "C2-190"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/mod", "C2-191"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/serie", "C2-192"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/nDoc", "C2-193"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/dEmi", "C2-194"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/vBC", "C2-195"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/vICMS", "C2-196"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/vBCST", "C2-197"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/vST", "C2-198"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/vProd", "C2-199"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/vNF", "C2-200"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/nCFOP", "C2-201"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/nPeso", "C2-202"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/PIN", "C2-203"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/dPrev", "C2-204"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/tpUnidTransp", "C2-205"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/idUnidTransp", "C2-206"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/lacUnidTransp", "2"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/lacUnidTransp[0]/nLacre", "C2-207"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/lacUnidTransp[1]/nLacre", "C2-208"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/infUnidCarga", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/infUnidCarga[0]/tpUnidCarga", "C2-209"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/infUnidCarga[0]/idUnidCarga", "C2-210"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/infUnidCarga[0]/lacUnidCarga", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/infUnidCarga[0]/lacUnidCarga[0]/nLacre", "C2-211"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/infUnidCarga[0]/qtdRat", "C2-212"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidTransp[0]/qtdRat", "C2-213"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga[0]/tpUnidCarga", "C2-214"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga[0]/idUnidCarga", "C2-215"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga[0]/lacUnidCarga", "2"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga[0]/lacUnidCarga[0]/nLacre", "C2-216"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga[0]/lacUnidCarga[1]/nLacre", "C2-217"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[0]/infUnidCarga[0]/qtdRat", "C2-218"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/chave", "35140698765432000110550010000123451000123457"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/PIN", "C2-219"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/dPrev", "C2-220"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidTransp", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidTransp[0]/tpUnidTransp", "C2-221"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidTransp[0]/idUnidTransp", "C2-222"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidTransp[0]/qtdRat", "C2-223"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidCarga", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidCarga[0]/tpUnidCarga", "C2-224"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidCarga[0]/idUnidCarga", "C2-225"},
        {"CTe/infCte/infCTeNorm/infDoc/infNFe[0]/infUnidCarga[0]/qtdRat", "C2-226"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[1]/nDoc", "C2-227"},
        {"CTe/infCte/infCTeNorm/infDoc/infNF[1]/vNF", "C2-228"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/tpDoc", "C2-229"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/descOutros", "C2-230"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/nDoc", "C2-231"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/dEmi", "C2-232"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/vDocFisc", "C2-233"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/dPrev", "C2-234"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidTransp", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidTransp[0]/tpUnidTransp", "C2-235"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidTransp[0]/idUnidTransp", "C2-236"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidTransp[0]/qtdRat", "C2-237"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidCarga", "1"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidCarga[0]/tpUnidCarga", "C2-238"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidCarga[0]/idUnidCarga", "C2-239"},
        {"CTe/infCte/infCTeNorm/infDoc/infOutros[0]/infUnidCarga[0]/qtdRat", "C2-240"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt", "2"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/CNPJ", "C2-241"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/CPF", "C2-242"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/IE", "C2-243"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/UF", "C2-244"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/xNome", "C2-245"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt", "1"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap", "1"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/tpDoc", "C2-246"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/serie", "C2-247"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/subser", "C2-248"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/nDoc", "C2-249"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntPap[0]/dEmi", "C2-250"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntEle", "2"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntEle[0]/chave", "C2-251"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[0]/idDocAnt[0]/idDocAntEle[1]/chave", "C2-252"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[1]/CNPJ", "C2-253"},
        {"CTe/infCte/infCTeNorm/docAnt/emiDocAnt[1]/xNome", "C2-254"},
        {"CTe/infCte/infCTeNorm/seg", "2"},
        {"CTe/infCte/infCTeNorm/seg[0]/respSeg", "C2-255"},
        {"CTe/infCte/infCTeNorm/seg[0]/xSeg", "C2-256"},
        {"CTe/infCte/infCTeNorm/seg[0]/nApol", "C2-257"},
        {"CTe/infCte/infCTeNorm/seg[0]/nAver", "C2-258"},
        {"CTe/infCte/infCTeNorm/seg[0]/vCarga", "C2-259"},
        {"CTe/infCte/infCTeNorm/seg[1]/respSeg", "C2-260"},
        {"CTe/infCte/infCTeNorm/infModal/versaoModal", "2.00"},
        {"CTe/infCte/infCTeNorm/peri", "1"},
        {"CTe/infCte/infCTeNorm/peri[0]/nONU", "C2-261"},
        {"CTe/infCte/infCTeNorm/peri[0]/xNomeAE", "C2-262"},
        {"CTe/infCte/infCTeNorm/peri[0]/xClaRisco", "C2-263"},
        {"CTe/infCte/infCTeNorm/peri[0]/grEmb", "C2-264"},
        {"CTe/infCte/infCTeNorm/peri[0]/qTotProd", "C2-265"},
        {"CTe/infCte/infCTeNorm/peri[0]/qVolTipo", "C2-266"},
        {"CTe/infCte/infCTeNorm/peri[0]/pontoFulgor", "C2-267"},
        {"CTe/infCte/infCTeNorm/veicNovos", "1"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/chassi", "C2-268"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/cCor", "C2-269"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/xCor", "C2-270"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/cMod", "C2-271"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/vUnit", "C2-272"},
        {"CTe/infCte/infCTeNorm/veicNovos[0]/vFrete", "C2-273"},
        {"CTe/infCte/infCTeNorm/cobr/fat/nFat", "C2-274"},
        {"CTe/infCte/infCTeNorm/cobr/fat/vOrig", "C2-275"},
        {"CTe/infCte/infCTeNorm/cobr/fat/vDesc", "C2-276"},
        {"CTe/infCte/infCTeNorm/cobr/fat/vLiq", "C2-277"},
        {"CTe/infCte/infCTeNorm/cobr/dup", "2"},
        {"CTe/infCte/infCTeNorm/cobr/dup[0]/nDup", "C2-278"},
        {"CTe/infCte/infCTeNorm/cobr/dup[0]/dVenc", "2014-07-10"},
        {"CTe/infCte/infCTeNorm/cobr/dup[0]/vDup", "C2-279"},
        {"CTe/infCte/infCTeNorm/cobr/dup[1]/nDup", "C2-280"},
        {"CTe/infCte/infCTeNorm/cobr/dup[1]/dVenc", "2014-08-10"},
        {"CTe/infCte/infCTeNorm/cobr/dup[1]/vDup", "C2-281"},
        {"CTe/infCte/infCTeNorm/infCteSub/chCte", "C2-282"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNFe", "C2-283"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/CNPJ", "C2-284"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/CPF", "C2-285"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/mod", "C2-286"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/serie", "C2-287"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/subserie", "C2-288"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/nro", "C2-289"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/valor", "C2-290"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refNF/dEmi", "C2-291"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaICMS/refCte", "C2-292"},
        {"CTe/infCte/infCTeNorm/infCteSub/tomaNaoICMS/refCteAnu", "C2-293"},
        {"CTe/infCte/infCteComp/chave", "C2-294"},
        {"CTe/infCte/infCteAnu/chCte", "C2-295"},
        {"CTe/infCte/infCteAnu/dEmi", "C2-296"},
        {"CTe/infCte/autXML/CNPJ", "C2-297"},
        {"CTe/infCte/autXML/CPF", "C2-298"},
        {"CTe/Signature/Id", "C2-299"},
        {"CTe/Signature/SignedInfo/Id", "C2-300"},
        {"CTe/Signature/SignedInfo/CanonicalizationMethod/Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"CTe/Signature/SignedInfo/SignatureMethod/Algorithm", "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
        {"CTe/Signature/SignedInfo/Reference/Id", "C2-301"},
        {"CTe/Signature/SignedInfo/Reference/URI", "#CTe35140612345678000190570010000004561000004568"},
        {"CTe/Signature/SignedInfo/Reference/Type", "C2-302"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform", "2"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[0]/Algorithm", "http://www.w3.org/2000/09/xmldsig#enveloped-signature"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/Algorithm", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath", "2"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath[0]", "not(ancestor-or-self::ds:Signature)"},
        {"CTe/Signature/SignedInfo/Reference/Transforms/Transform[1]/XPath[1]", "C2-303"},
        {"CTe/Signature/SignedInfo/Reference/DigestMethod/Algorithm", "http://www.w3.org/2000/09/xmldsig#sha1"},
        {"CTe/Signature/SignedInfo/Reference/DigestValue", "ZGlnZXN0LW9mLXRoZS1jdGU="},
        {"CTe/Signature/SignatureValue/Id", "C2-304"},
        {"CTe/Signature/KeyInfo/Id", "C2-305"},
        {"CTe/Signature/KeyInfo/X509Data/X509Certificate", "TUlJQ2VydGlmaWNhdGVPZlRoZUNhcnJpZXI="},
        {"protCTe/versao", "2.00"},
        {"protCTe/infProt/Id", "CTe135140000045678"},
        {"protCTe/infProt/tpAmb", "C2-306"},
        {"protCTe/infProt/verAplic", "C2-307"},
        {"protCTe/infProt/chCTe", "35140612345678000190570010000004561000004568"},
        {"protCTe/infProt/dhRecbto", "2014-06-10T08:16:03"},
        {"protCTe/infProt/nProt", "135140000045678"},
        {"protCTe/infProt/digVal", "C2-308"},
        {"protCTe/infProt/cStat", "100"},
        {"protCTe/infProt/xMotivo", "Autorizado o uso do CT-e"},
        {"protCTe/Signature/Id", "C2-309"},
        {"protCTe/Signature/SignedInfo/Id", "C2-310"},
        {"protCTe/Signature/SignedInfo/CanonicalizationMethod/Algorithm", "C2-311"},
        {"protCTe/Signature/SignedInfo/SignatureMethod/Algorithm", "C2-312"},
        {"protCTe/Signature/SignedInfo/Reference/Id", "C2-313"},
        {"protCTe/Signature/SignedInfo/Reference/URI", "C2-314"},
        {"protCTe/Signature/SignedInfo/Reference/Type", "C2-315"},
        {"protCTe/Signature/SignedInfo/Reference/Transforms/Transform", "1"},
        {"protCTe/Signature/SignedInfo/Reference/Transforms/Transform[0]/Algorithm", "C2-316"},
        {"protCTe/Signature/SignedInfo/Reference/DigestMethod/Algorithm", "C2-317"},
        {"protCTe/Signature/SignedInfo/Reference/DigestValue", "cHJvdG9jb2wtZGlnZXN0"},
        {"protCTe/Signature/SignatureValue/Id", "C2-318"},
        {"protCTe/Signature/KeyInfo/Id", "C2-319"},
        {"protCTe/Signature/KeyInfo/X509Data/X509Certificate", "UHJvdG9jb2xDZXJ0aWZpY2F0ZQ=="},
    };
    // The table can only vouch for the paths it lists. A value added to the fixture without a row
    // here goes unnoticed by this call, which is why the next test takes the opposite direction
    // and starts from the document.
    ExpectCtePaths(BindingFamily(), *doc, root, cases);
}

// Complements the table above: there a member is asked for its value, here the values of the
// document are checked for a member that leads to them. A tag that was left out of the binding
// fails here even if nobody wrote a row for it.
TEST(Cte200Read, EveryGroupAndMemberOfTheFixtureIsBound) {
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    // TXMLInfModal is named as an exception because it binds versaoModal alone. The group of the
    // transport modal below it has no typed member, so its values can be reached only as plain DOM
    // nodes, as InfModalBindsItsVersionOnly shows.
    ExpectEveryValueReachable(BindingFamily(), *doc, GetCteProcDocumentV200(*doc), {"TXMLInfModal"});
}

// What the import screens read of a supplier's CT-e, through the typed accessors.
TEST(Cte200Read, TheImportScreensReadsThroughTheAccessors) {
    // Where the table goes through path strings, this test calls the generated getters directly,
    // so a renamed or retyped accessor stops it from compiling.
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    auto inf = InfCteOf(*doc);
    // Id is the three letters "CTe" followed by the 44-digit access key, so mid(3, 44) skips the
    // prefix and keeps exactly the key. The key repeats fields of the same document: 35 is cUF,
    // 12345678000190 the issuer's CNPJ, 57 the mod, 000000456 the nCT, 00000456 the cCT and the
    // closing 8 the cDV. The protocol's chCTe carries the same digits without the prefix.
    EXPECT_EQ(inf->Get_Id().mid(3, 44), QStringLiteral("35140612345678000190570010000004561000004568"));
    EXPECT_EQ(inf->Get_ide()->Get_nCT(), QStringLiteral("456"));
    // The date comes back as the text of the element, with its T separator and no offset. The
    // binding converts nothing, so parsing is left to the caller.
    EXPECT_EQ(inf->Get_ide()->Get_dhEmi(), QStringLiteral("2014-06-10T08:15:00"));
    EXPECT_EQ(inf->Get_emit()->Get_CNPJ(), QStringLiteral("12345678000190"));
    EXPECT_EQ(inf->Get_dest()->Get_CNPJ(), QStringLiteral("98765432000110"));
    // Amounts are text as well, with a point as the decimal separator whatever the locale. The two
    // components of the fixture add up to this total: 1400.00 + 120.75 = 1520.75.
    EXPECT_EQ(inf->Get_vPrest()->Get_vTPrest(), QStringLiteral("1520.75"));
    auto comps = inf->Get_vPrest()->Get_Comp();
    // This has to be an ASSERT: the lines below ask for item 1, and with fewer than two items the
    // count is the clearer failure to stop on. Item 1 is the second component, since indexes start
    // at 0.
    ASSERT_EQ(comps->Count(), 2);
    EXPECT_EQ(comps->Get_Item(1)->Get_xNome(), QStringLiteral("PEDAGIO"));
    EXPECT_EQ(comps->Get_Item(1)->Get_vComp(), QStringLiteral("120.75"));
    // The fixture holds the ICMS groups side by side, from ICMS00 to ICMSSN, and most of them have
    // a CST of their own. Reading "20" therefore shows that the getter went into ICMS20 and not
    // into the first group that has a CST.
    EXPECT_EQ(inf->Get_imp()->Get_ICMS()->Get_ICMS20()->Get_CST(), QStringLiteral("20"));
    // infNFe is a collection even when the document carries a single NF-e, so the first one is
    // reached through Get_Item(0) and not directly.
    auto nfe = inf->Get_infCTeNorm()->Get_infDoc()->Get_infNFe()->Get_Item(0);
    EXPECT_EQ(nfe->Get_chave(), QStringLiteral("35140698765432000110550010000123451000123457"));
    // The protocol hangs on the root beside CTe, not below infCte, so it has to be fetched from
    // the document again. Asking for the root a second time binds the document element that is
    // already there.
    EXPECT_EQ(GetCteProcDocumentV200(*doc)->Get_protCTe()->Get_infProt()->Get_nProt(), QStringLiteral("135140000045678"));
}

// ------------------------------------------------------------------ root

TEST(Cte200Root, CteProcInTheCteNamespaceBinds) {
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    auto root = GetCteProcDocumentV200(*doc);
    // The class name shows that the document element was wrapped in the typed root class and not
    // handed out as the plain node class TXMLNode.
    EXPECT_STREQ(root->ClassName(), "TXMLCteProc");
    // The interface identifier is compared as text, so braces and letter case count. It belongs to
    // the 2.00 root interface and has to stay as it is when the binding is edited.
    EXPECT_STREQ(IXMLCteProc::IID, "{D04946D2-BB19-4451-B5B4-802CAD3105B3}");
    EXPECT_EQ(root->Get_versao(), QStringLiteral("2.00"));
    // Here the namespace is bound to the prefix c and there is no default namespace. The root must
    // still bind, because what counts is the local name together with the namespace URI, not the
    // spelling of the prefix. The element has no children, which shows that the root is accepted
    // on its name alone.
    auto prefixed = LoadCteText(QStringLiteral("<c:cteProc xmlns:c=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"/>"));
    EXPECT_EQ(GetCteProcDocumentV200(*prefixed)->Get_versao(), QStringLiteral("2.00"));
}

// A document element is accepted only if both its local name and its namespace match. Code that
// must tell CT-e files from others can rely on the error, since no root is returned for a foreign
// document.
TEST(Cte200Root, AnyOtherDocumentElementIsNotSupported) {
    // The rows break the rule in different ways: the right namespace with the wrong element (a
    // bare CTe), the right element with no namespace, the right element in the NF-e namespace, an
    // NF-e document where both differ, and finally CteProc, which differs from cteProc by the case
    // of one letter.
    const QString cases[] = {
        QStringLiteral("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte/></CTe>"),
        QStringLiteral("<cteProc versao=\"2.00\"><CTe/></cteProc>"),
        QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"/>"),
        QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"/>"),
        QStringLiteral("<CteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"/>"),
    };
    for (const QString& text : cases) {
        // Loading stays outside the lambda on purpose: the texts are well-formed XML and must load
        // without complaint. The refusal comes from the request for the typed root.
        auto doc = LoadCteText(text);
        EXPECT_EQ(CteMessageOf([&] { GetCteProcDocumentV200(*doc); }), QStringLiteral("Interface not supported")) << text.toStdString();
    }
}

// The text is handed over by SetXML outside the try block, so the parse error is expected only
// when the root is asked for. A caller that wraps just the assignment would not catch it.
TEST(Cte200Root, MalformedTextFailsWithLineAndColumn) {
    TXMLDocument doc;
    doc.SetXML(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">\n<CTe>\n  <infCte></CTe>\n</cteProc>"));
    try {
        GetCteProcDocumentV200(doc);
        // Reached only if no exception came. FAIL also leaves the function, and an exception of
        // another type passes the catch below and is reported by the test framework.
        FAIL() << "no error";
    } catch (const EDOMParseError& e) {
        // The line is available as a number for callers and again inside the message. The column
        // is checked only for being mentioned, so its exact value is left open.
        EXPECT_EQ(e.Line(), 3);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("line 3, column"))) << e.what();
    }
}

// Asking an empty document for its root creates one instead of raising the error that a foreign
// root gets. This is the way to start a new document with this binding.
TEST(Cte200Root, AnEmptyDocumentGetsItsRootInTheCteNamespace) {
    TXMLDocument doc;
    auto root = GetCteProcDocumentV200(doc);
    EXPECT_EQ(root->NamespaceURI(), QStringLiteral("http://www.portalfiscal.inf.br/cte"));
    // A missing attribute reads as a null or empty QString, and QString compares the two as equal.
    // The read comes before the save below, which then shows the attribute present with empty
    // text.
    EXPECT_EQ(root->Get_versao(), QString());
    // The whole output is compared here, not a fragment. The namespace stands as the default one
    // without a prefix, the childless root is closed in its own tag, and the text ends with a
    // newline.
    EXPECT_EQ(Xml(doc), QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"\"/>\n"));
}

// ------------------------------------------------------------------ one class, several tags

TEST(Cte200Parties, EveryPartyAddressIsATEnderecoOfItsOwn) {
    // The five addresses hold a different letter each, so a getter that returned another party's
    // address would give the wrong letter. The fragment contains nothing but what is read below.
    auto doc = LoadCteText(V200(QStringLiteral(
        "<ide><toma4><enderToma><xLgr>T</xLgr></enderToma></toma4></ide>"
        "<rem><enderReme><xLgr>R</xLgr></enderReme></rem><exped><enderExped><xLgr>E</xLgr></enderExped></exped>"
        "<receb><enderReceb><xLgr>B</xLgr></enderReceb></receb><dest><enderDest><xLgr>D</xLgr></enderDest></dest>")));
    auto inf = InfCteOf(*doc);
    // The address is a pointer to the shared interface, which is what lets five differently tagged
    // elements go through one loop. This compiles only as long as the five getters return the same
    // interface type.
    struct Case { const char* who; IXMLTEnderecoPtr address; const char* xLgr; };
    // The getters run while this array is being built, so the five address objects exist together
    // before the first check. That matters for the claim that they are separate objects and not
    // one that is moved from element to element.
    const Case cases[] = {
        {"enderToma", inf->Get_ide()->Get_toma4()->Get_enderToma(), "T"},
        {"enderReme", inf->Get_rem()->Get_enderReme(), "R"},
        {"enderExped", inf->Get_exped()->Get_enderExped(), "E"},
        {"enderReceb", inf->Get_receb()->Get_enderReceb(), "B"},
        {"enderDest", inf->Get_dest()->Get_enderDest(), "D"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.address->ClassName(), "TXMLTEndereco") << c.who;
        // The class does not fix the tag. The same TXMLTEndereco stands for enderToma in one row
        // and enderDest in another, and LocalName gives the name of the element it was made for.
        EXPECT_EQ(c.address->LocalName(), QLatin1String(c.who));
        EXPECT_EQ(c.address->Get_xLgr(), QLatin1String(c.xLgr)) << c.who;
    }
    // A write through the recipient's address leaves the sender's.
    auto dest = inf->Get_dest()->Get_enderDest();
    auto reme = inf->Get_rem()->Get_enderReme();
    // Compares the object addresses. Two wrappers of the same class have to be distinct for the
    // independence checked in the following lines.
    EXPECT_NE(dest.get(), reme.get());
    dest->Set_xLgr(QStringLiteral("RUA NOVA"));
    EXPECT_EQ(reme->Get_xLgr(), QStringLiteral("R"));
    // The address is fetched again from the top instead of being read through dest, so the new
    // text must have reached the document and not just the wrapper that took the write.
    EXPECT_EQ(inf->Get_dest()->Get_enderDest()->Get_xLgr(), QStringLiteral("RUA NOVA"));
    // Checks the sender once more in the saved text, where a stray write into its element would
    // show even if the getter reported the old value.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<rem><enderReme><xLgr>R</xLgr></enderReme></rem>")));
}

// The issuer's address looks like the others but has a class of its own. It has a fone inside the
// address, while for the other parties the telephone is a member of the party itself, as in
// rem/fone, and it has no country fields. Code written for IXMLTEndereco cannot take it.
TEST(Cte200Parties, TheIssuersAddressIsNotATEndereco) {
    auto doc = LoadCteText(V200(QStringLiteral("<emit><CNPJ>1</CNPJ><enderEmit><xLgr>E</xLgr><fone>1133</fone></enderEmit></emit>")));
    auto enderEmit = InfCteOf(*doc)->Get_emit()->Get_enderEmit();
    EXPECT_STREQ(enderEmit->ClassName(), "TXMLTEndeEmi");
    EXPECT_EQ(enderEmit->Get_fone(), QStringLiteral("1133"));
    IXMLTEnderecoPtr asAddress;
    // XMLSupports is the form that asks: it answers false and throws nothing. XMLCast in the next
    // line is the form that demands, and fails with the same message as a wrong document element.
    // Use the first where either class may arrive.
    EXPECT_FALSE(XMLSupports<IXMLTEndereco>(enderEmit, asAddress));
    EXPECT_EQ(CteMessageOf([&] { XMLCast<IXMLTEndereco>(enderEmit); }), QStringLiteral("Interface not supported"));
    // The missing members are looked up in the class description, because a call to a getter that
    // does not exist could not be compiled into a test.
    const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), QStringLiteral("TXMLTEndeEmi"));
    // The description is dereferenced right below, so a class that is not found has to end the
    // test here.
    ASSERT_TRUE(cls);
    // cPais and xPais are what the shared address has beyond this one; the field table reads both
    // under enderReme, enderDest and the other TEndereco elements.
    EXPECT_FALSE(FindBindingMember(*cls, QStringLiteral("cPais")));
    EXPECT_FALSE(FindBindingMember(*cls, QStringLiteral("xPais")));
}

// locColeta below the sender and locEnt below the recipient are two tags of one class,
// TXMLTEndReEnt. The name and the document numbers sit directly in it beside the street, so it is
// not interchangeable with the address class used above.
TEST(Cte200Parties, PickUpAndDeliveryPlacesShareTheirClass) {
    auto doc = LoadCteText(V200(QStringLiteral("<rem><locColeta><xNome>COLETA</xNome></locColeta></rem><dest><locEnt><xNome>ENTREGA</xNome></locEnt></dest>")));
    auto inf = InfCteOf(*doc);
    auto coleta = inf->Get_rem()->Get_locColeta();
    auto entrega = inf->Get_dest()->Get_locEnt();
    EXPECT_STREQ(coleta->ClassName(), "TXMLTEndReEnt");
    EXPECT_STREQ(entrega->ClassName(), "TXMLTEndReEnt");
    coleta->Set_xNome(QStringLiteral("OUTRA"));
    // Same class, separate elements: the write to the pick-up place must not be seen at the
    // delivery place. The next line fetches the pick-up place anew to show that the write itself
    // did arrive.
    EXPECT_EQ(entrega->Get_xNome(), QStringLiteral("ENTREGA"));
    EXPECT_EQ(inf->Get_rem()->Get_locColeta()->Get_xNome(), QStringLiteral("OUTRA"));
}

// ------------------------------------------------------------------ carried documents

TEST(Cte200Docs, InfDocKeepsEachKindInDocumentOrder) {
    // The kinds are mixed deliberately: NF-e, note, other, note, NF-e, NF-e. With grouped input a
    // collection that simply took a run of neighbouring children would pass as well.
    auto doc = LoadCteText(V200(QStringLiteral(
        "<infCTeNorm><infDoc><infNFe><chave>K1</chave></infNFe><infNF><nDoc>N1</nDoc></infNF><infOutros><nDoc>O1</nDoc></infOutros>"
        "<infNF><nDoc>N2</nDoc></infNF><infNFe><chave>K2</chave></infNFe><infNFe><chave>K3</chave></infNFe></infDoc></infCTeNorm>")));
    auto infDoc = InfCteOf(*doc)->Get_infCTeNorm()->Get_infDoc();
    QStringList nf, nfe, outros;
    // An index counts within its own kind, not among all children of infDoc. In the next loop, for
    // instance, K2 is the fifth child but item 1 of infNFe, and K3 the sixth child but item 2. The
    // collections are asked for again on each pass, which is harmless for the result since reading
    // adds nothing.
    for (int i = 0; i < infDoc->Get_infNF()->Count(); ++i) nf << infDoc->Get_infNF()->Get_Item(i)->Get_nDoc();
    for (int i = 0; i < infDoc->Get_infNFe()->Count(); ++i) nfe << infDoc->Get_infNFe()->Get_Item(i)->Get_chave();
    for (int i = 0; i < infDoc->Get_infOutros()->Count(); ++i) outros << infDoc->Get_infOutros()->Get_Item(i)->Get_nDoc();
    EXPECT_EQ(nf.join(QLatin1Char(',')), QStringLiteral("N1,N2"));
    EXPECT_EQ(nfe.join(QLatin1Char(',')), QStringLiteral("K1,K2,K3"));
    EXPECT_EQ(outros.join(QLatin1Char(',')), QStringLiteral("O1"));
    // A note added goes after every child and is the last note.
    infDoc->Get_infNF()->Add()->Set_nDoc(QStringLiteral("N3"));
    // Add places the new element behind the last child of infDoc, not behind the last element of
    // its own kind. Here that is after K3, so the order N1, N2, N3 within the notes holds although
    // an NF-e stands between N2 and N3.
    EXPECT_EQ(infDoc->ChildNodes().Last()->LocalName(), QStringLiteral("infNF"));
    EXPECT_EQ(infDoc->Get_infNF()->Count(), 3);
    EXPECT_EQ(infDoc->Get_infNF()->Get_Item(2)->Get_nDoc(), QStringLiteral("N3"));
    // The neighbouring collection must not count the new element: six children have become seven,
    // but the NF-e are still three.
    EXPECT_EQ(infDoc->Get_infNFe()->Count(), 3);
}

// infUnidCarga under each of its four parents: each parent's collection holds its own
// direct children only, every item of the one class.
TEST(Cte200Docs, UnitsOfCargoAreCountedPerParent) {
    // The identifiers tell where each unit belongs: T1C1 to T1C3 lie in the unit of transport T1
    // of the note, NF-C1 directly in the note. A search that went through all descendants would
    // return four units for the note instead of one.
    auto doc = LoadCteText(V200(QStringLiteral(
        "<infCTeNorm><infDoc>"
        "<infNF><infUnidTransp><idUnidTransp>T1</idUnidTransp><infUnidCarga><idUnidCarga>T1C1</idUnidCarga></infUnidCarga>"
        "<infUnidCarga><idUnidCarga>T1C2</idUnidCarga></infUnidCarga><infUnidCarga><idUnidCarga>T1C3</idUnidCarga></infUnidCarga></infUnidTransp>"
        "<infUnidCarga><idUnidCarga>NF-C1</idUnidCarga></infUnidCarga></infNF>"
        "<infNFe><infUnidCarga><idUnidCarga>NFe-C1</idUnidCarga></infUnidCarga><infUnidCarga><idUnidCarga>NFe-C2</idUnidCarga></infUnidCarga></infNFe>"
        "<infOutros><infUnidTransp><idUnidTransp>OT1</idUnidTransp></infUnidTransp><infUnidTransp><idUnidTransp>OT2</idUnidTransp>"
        "<infUnidCarga><idUnidCarga>OT2C1</idUnidCarga></infUnidCarga></infUnidTransp></infOutros>"
        "</infDoc></infCTeNorm>")));
    auto infDoc = InfCteOf(*doc)->Get_infCTeNorm()->Get_infDoc();
    auto nf = infDoc->Get_infNF()->Get_Item(0);
    auto nfe = infDoc->Get_infNFe()->Get_Item(0);
    auto outros = infDoc->Get_infOutros()->Get_Item(0);
    struct Case { const char* parent; IXMLTUnidCargaListPtr list; const char* ids; };
    // Two parents have no units of their own. infOutros has one only at second hand, through its
    // second unit of transport OT2, and must still report none. For these rows the loop below does
    // not run, and the joined list is the empty string that the row expects.
    const Case cases[] = {
        {"infNF", nf->Get_infUnidCarga(), "NF-C1"},
        {"infNF/infUnidTransp[0]", nf->Get_infUnidTransp()->Get_Item(0)->Get_infUnidCarga(), "T1C1,T1C2,T1C3"},
        {"infNFe", nfe->Get_infUnidCarga(), "NFe-C1,NFe-C2"},
        {"infOutros", outros->Get_infUnidCarga(), ""},
        {"infOutros/infUnidTransp[0]", outros->Get_infUnidTransp()->Get_Item(0)->Get_infUnidCarga(), ""},
        {"infOutros/infUnidTransp[1]", outros->Get_infUnidTransp()->Get_Item(1)->Get_infUnidCarga(), "OT2C1"},
    };
    for (const Case& c : cases) {
        QStringList ids;
        for (int i = 0; i < c.list->Count(); ++i) {
            auto unit = c.list->Get_Item(i);
            // Checked for the items of all the parents, since the class of an item is fixed by the
            // collection it comes from: a parent bound with another item class would give the
            // right identifiers under the wrong type.
            EXPECT_STREQ(unit->ClassName(), "TXMLTUnidCarga") << c.parent;
            ids << unit->Get_idUnidCarga();
        }
        EXPECT_EQ(ids.join(QLatin1Char(',')), QLatin1String(c.ids)) << c.parent;
    }
    // A collection without elements is an empty list, not a null pointer and not an error, so
    // Count can be called without a check before it.
    EXPECT_EQ(nfe->Get_infUnidTransp()->Count(), 0);
    EXPECT_EQ(outros->Get_infUnidTransp()->Count(), 2);
    EXPECT_STREQ(outros->Get_infUnidTransp()->Get_Item(1)->ClassName(), "TXMLTUnidadeTransp");
    // A unit added under the unit of transport stays out of its note's own collection.
    auto added = nf->Get_infUnidTransp()->Get_Item(0)->Get_infUnidCarga()->Add();
    // The new unit starts empty, and its seals are again a collection that is filled by Add. The
    // seal number makes the unit recognisable at the end, since it was given no idUnidCarga.
    added->Get_lacUnidCarga()->Add()->Set_nLacre(QStringLiteral("L9"));
    // Three units stood under T1, so the fourth has index 3, which is how the last line finds it.
    // The note's own count stays at one. Collections are fetched afresh here, so the new unit is
    // seen through the parent and not just through the pointer returned by Add.
    EXPECT_EQ(nf->Get_infUnidTransp()->Get_Item(0)->Get_infUnidCarga()->Count(), 4);
    EXPECT_EQ(nf->Get_infUnidCarga()->Count(), 1);
    EXPECT_EQ(nf->Get_infUnidTransp()->Get_Item(0)->Get_infUnidCarga()->Get_Item(3)->Get_lacUnidCarga()->Get_Item(0)->Get_nLacre(), QStringLiteral("L9"));
}

// ------------------------------------------------------------------ earlier documents

TEST(Cte200DocAnt, DocAntIsItselfTheCollectionOfItsIssuers) {
    auto doc = LoadCteText(V200(QStringLiteral("<infCTeNorm><docAnt><emiDocAnt><CNPJ>A</CNPJ></emiDocAnt><emiDocAnt><CNPJ>B</CNPJ></emiDocAnt></docAnt></infCTeNorm>")));
    // Unlike infNF or infNFe, which a parent hands out as a separate list object, docAnt is an
    // element and a collection at once. Count, Add and Insert are called on it directly, and its
    // items come from Get_emiDocAnt(i) in place of Get_Item(i).
    auto docAnt = InfCteOf(*doc)->Get_infCTeNorm()->Get_docAnt();
    EXPECT_STREQ(docAnt->ClassName(), "TXMLDocAnt");
    ASSERT_EQ(docAnt->Count(), 2);
    EXPECT_EQ(docAnt->Get_emiDocAnt(1)->Get_CNPJ(), QStringLiteral("B"));
    // Add appends and returns the new item, which is already part of the document, so what is set
    // on it below needs no further step to be kept.
    auto added = docAnt->Add();
    EXPECT_STREQ(added->ClassName(), "TXMLEmiDocAnt");
    added->Set_CNPJ(QStringLiteral("C"));
    // Builds three levels in one line. Each Add returns the element it made, so idDocAnt, then
    // idDocAntEle and finally chave end up nested in issuer C. The paper counterpart idDocAntPap
    // is not touched and therefore does not appear in the saved text.
    added->Get_idDocAnt()->Add()->Get_idDocAntEle()->Add()->Set_chave(QStringLiteral("K"));
    // Insert puts the new issuer before the item that had the given index. With 0 it moves A, B
    // and C up by one, which is why the order read below starts with Z although it was made last.
    auto first = docAnt->Insert(0);
    first->Set_CNPJ(QStringLiteral("Z"));
    QStringList order;
    for (int i = 0; i < docAnt->Count(); ++i) order << docAnt->Get_emiDocAnt(i)->Get_CNPJ();
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("Z,A,B,C"));
    // Four issuers have the indexes 0 to 3, so 4 is the first one outside. A bad index throws and
    // does not create an item, and the message repeats the index that was asked for.
    EXPECT_EQ(CteMessageOf([&] { docAnt->Get_emiDocAnt(4); }), QStringLiteral("List index out of bounds (4)"));
    // The whole of docAnt is given with both of its tags, so a stray child from the failed lookup
    // or from the nested additions would make this comparison fail.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral(
        "<docAnt><emiDocAnt><CNPJ>Z</CNPJ></emiDocAnt><emiDocAnt><CNPJ>A</CNPJ></emiDocAnt><emiDocAnt><CNPJ>B</CNPJ></emiDocAnt>"
        "<emiDocAnt><CNPJ>C</CNPJ><idDocAnt><idDocAntEle><chave>K</chave></idDocAntEle></idDocAnt></emiDocAnt></docAnt>")))
        << Xml(*doc).toStdString();
}

// ------------------------------------------------------------------ route

TEST(Cte200Route, APassageAddedGoesAfterDestinationAndRoute) {
    auto doc = LoadCteText(V200(QStringLiteral(
        "<compl><fluxo><xOrig>O</xOrig><pass><xPass>P1</xPass></pass><pass><xPass>P2</xPass></pass><pass><xPass>P3</xPass></pass>"
        "<xDest>D</xDest><xRota>R</xRota></fluxo></compl>")));
    // Holding fluxo and its collection in variables is what allows the checks below to tell
    // whether one and the same object follows the change.
    auto fluxo = InfCteOf(*doc)->Get_compl()->Get_fluxo();
    auto passes = fluxo->Get_pass();
    // Two reads of the member return the same collection object. A caller may therefore keep the
    // pointer or ask again in a loop without getting lists that drift apart.
    EXPECT_EQ(fluxo->Get_pass().get(), passes.get());
    ASSERT_EQ(passes->Count(), 3);
    EXPECT_EQ(passes->Get_Item(2)->Get_xPass(), QStringLiteral("P3"));
    // The collection was fetched before this call and is used on after it: the following lines
    // read the new count and the new item through the old pointer, so it is not a snapshot of the
    // three passages.
    passes->Add()->Set_xPass(QStringLiteral("P4"));
    EXPECT_EQ(passes->Count(), 4);
    EXPECT_EQ(passes->Get_Item(3)->Get_xPass(), QStringLiteral("P4"));
    // xDest stands between the old passages and the new one. It is still found, since single
    // members are looked up by name and not by position.
    EXPECT_EQ(fluxo->Get_xDest(), QStringLiteral("D"));
    // In the collection P4 follows P3 directly, but in the document it comes after xDest and
    // xRota. A caller who needs the passages together has to know this, because Add does not look
    // for the place of the earlier ones.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<xDest>D</xDest><xRota>R</xRota><pass><xPass>P4</xPass></pass></fluxo>")));
}

// ------------------------------------------------------------------ names

// A child spelled with other case than the member is not the member: the read gives
// empty text through a new element (which holds its empty text child afterwards) and
// the other-case element stays as it was.
TEST(Cte200Names, TagsOfOtherCaseAreNotBound) {
    // The getters return different classes along the way, so each row brings its own walk as a
    // function from infCte to a text. created is a piece of the document as it must look after the
    // read, usually with the untouched element directly followed by the new one.
    struct Case { const char* body; std::function<QString(const IXMLInfCtePtr&)> read; const char* created; };
    // The expected spellings are not uniform, so they cannot be derived from one another:
    // infCTeNorm has a capital T while infCteSub, infCteComp and infCteAnu have a small one, and
    // ide has refCTE where tomaICMS has refCte. The last row is a collection. Its walk returns the
    // count as text, and the document stays unchanged, since reading a collection creates no item.
    const Case cases[] = {
        {"<ide><refCte>X</refCte></ide>", [](const IXMLInfCtePtr& i) { return i->Get_ide()->Get_refCTE(); }, "<refCte>X</refCte><refCTE></refCTE>"},
        {"<compl><entrega><semData><tpPer>X</tpPer></semData></entrega></compl>",
         [](const IXMLInfCtePtr& i) { return i->Get_compl()->Get_Entrega()->Get_semData()->Get_tpPer(); }, "</entrega><Entrega><semData><tpPer></tpPer>"},
        {"<compl><obsCont xCampo=\"X\"/></compl>", [](const IXMLInfCtePtr& i) { return i->Get_compl()->Get_ObsCont()->Get_xCampo(); },
         "<obsCont xCampo=\"X\"/><ObsCont xCampo=\"\"/>"},
        {"<compl><obsFisco xCampo=\"X\"/></compl>", [](const IXMLInfCtePtr& i) { return i->Get_compl()->Get_ObsFisco()->Get_xCampo(); },
         "<obsFisco xCampo=\"X\"/><ObsFisco xCampo=\"\"/>"},
        {"<infCteNorm><infCarga><vCarga>X</vCarga></infCarga></infCteNorm>",
         [](const IXMLInfCtePtr& i) { return i->Get_infCTeNorm()->Get_infCarga()->Get_vCarga(); }, "</infCteNorm><infCTeNorm><infCarga><vCarga></vCarga>"},
        {"<infCTeNorm><infCTeSub><chCte>X</chCte></infCTeSub></infCTeNorm>",
         [](const IXMLInfCtePtr& i) { return i->Get_infCTeNorm()->Get_infCteSub()->Get_chCte(); }, "</infCTeSub><infCteSub><chCte></chCte>"},
        {"<infCTeComp><chave>X</chave></infCTeComp>", [](const IXMLInfCtePtr& i) { return i->Get_infCteComp()->Get_chave(); },
         "</infCTeComp><infCteComp><chave></chave>"},
        {"<infCTeAnu><chCte>X</chCte></infCTeAnu>", [](const IXMLInfCtePtr& i) { return i->Get_infCteAnu()->Get_chCte(); },
         "</infCTeAnu><infCteAnu><chCte></chCte>"},
        {"<infCteAnu><chCTe>X</chCTe></infCteAnu>", [](const IXMLInfCtePtr& i) { return i->Get_infCteAnu()->Get_chCte(); },
         "<chCTe>X</chCTe><chCte></chCte>"},
        {"<vPrest><comp><xNome>X</xNome></comp></vPrest>", [](const IXMLInfCtePtr& i) { return QString::number(i->Get_vPrest()->Get_Comp()->Count()); },
         "<vPrest><comp><xNome>X</xNome></comp></vPrest>"},
    };
    for (const Case& c : cases) {
        // A new document for every row, because the read itself alters the document and would
        // leave its elements behind for the next row.
        auto doc = LoadCteText(V200(QLatin1String(c.body)));
        // The read has to happen before the document is saved two lines below: it is what creates
        // the element that created describes.
        const QString read = c.read(InfCteOf(*doc));
        // Empty text is the answer of a missing single member, "0" that of the collection row.
        // Reading "X" would mean that the element with the other case had been taken for the
        // member.
        EXPECT_TRUE(read.isEmpty() || read == QStringLiteral("0")) << c.body << " read " << read.toStdString();
        EXPECT_TRUE(Xml(*doc).contains(QLatin1String(c.created))) << c.body << "\n" << Xml(*doc).toStdString();
    }
    // The protocol's key is chCTe, with a capital T.
    auto doc = LoadCteText(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><protCTe versao=\"2.00\">"
                                          "<infProt><chCte>X</chCte><chCTe>Y</chCTe></infProt></protCTe></cteProc>"));
    // Both spellings are present and the wrong one stands first, so a lookup that ignored case
    // would return X. This is the reverse of infCteSub and infCteAnu, where the same key is
    // spelled chCte.
    EXPECT_EQ(GetCteProcDocumentV200(*doc)->Get_protCTe()->Get_infProt()->Get_chCTe(), QStringLiteral("Y"));
}

// ------------------------------------------------------------------ single members

TEST(Cte200Single, ObservationsAndReadersReachTheFirstOfSeveral) {
    // These elements occur several times in the input, but the binding declares them as single
    // members without an index. The second of each kind is filled with different values to show
    // which one is read; the typed getter offers no way to it.
    auto doc = LoadCteText(V200(QStringLiteral(
        "<compl><ObsCont xCampo=\"A\"><xTexto>1</xTexto></ObsCont><ObsCont xCampo=\"B\"><xTexto>2</xTexto></ObsCont>"
        "<ObsFisco xCampo=\"C\"><xTexto>3</xTexto></ObsFisco><ObsFisco xCampo=\"D\"><xTexto>4</xTexto></ObsFisco></compl>"
        "<autXML><CNPJ>11</CNPJ></autXML><autXML><CPF>22</CPF></autXML>")));
    auto inf = InfCteOf(*doc);
    // Taken before the first getter of compl and autXML, so that any element created by the reads
    // would show up in the comparison below.
    const QString before = Xml(*doc);
    EXPECT_EQ(inf->Get_compl()->Get_ObsCont()->Get_xCampo(), QStringLiteral("A"));
    EXPECT_EQ(inf->Get_compl()->Get_ObsCont()->Get_xTexto(), QStringLiteral("1"));
    EXPECT_EQ(inf->Get_compl()->Get_ObsFisco()->Get_xCampo(), QStringLiteral("C"));
    // Only the CNPJ is read, because the first reader has no CPF yet: a read of the missing
    // element would add an empty one and spoil the comparison with the saved text.
    EXPECT_EQ(inf->Get_autXML()->Get_CNPJ(), QStringLiteral("11"));
    // Reading members that exist leaves the document as it was. The additions seen in
    // TagsOfOtherCaseAreNotBound come from reading missing ones.
    EXPECT_EQ(Xml(*doc), before);
    inf->Get_autXML()->Set_CPF(QStringLiteral("33"));   // the first reader gains a CPF
    // The setter creates the missing CPF at the end of the first autXML. It does not go on to the
    // second one, which already has a CPF and keeps its 22.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral("<autXML><CNPJ>11</CNPJ><CPF>33</CPF></autXML><autXML><CPF>22</CPF></autXML>")));
}

// The content of infModal depends on the mode of transport, here rodo with its RNTRC, and the
// binding stops at the version attribute. Whoever needs more goes on with DOM calls from the bound
// element.
TEST(Cte200Modal, InfModalBindsItsVersionOnly) {
    auto doc = LoadCteText(V200(QStringLiteral("<infCTeNorm><infModal versaoModal=\"2.00\"><rodo><RNTRC>1</RNTRC></rodo></infModal></infCTeNorm>")));
    auto modal = InfCteOf(*doc)->Get_infCTeNorm()->Get_infModal();
    EXPECT_EQ(modal->Get_versaoModal(), QStringLiteral("2.00"));
    const TXMLClassInfo* cls = FindBindingClass(BindingFamily(), QStringLiteral("TXMLInfModal"));
    ASSERT_TRUE(cls);
    // The single member is versaoModal. Binding a further one makes this fail, and the exception
    // made for TXMLInfModal in EveryGroupAndMemberOfTheFixtureIsBound should then be looked at
    // again.
    EXPECT_EQ(cls->memberCount, 1);
    // The modal's own group is the DOM's: a plain node.
    auto rodo = modal->ChildNodes().FindNode(QStringLiteral("rodo"));
    // rodo is found by name among the child nodes. The ASSERT guards the dereference in the next
    // line.
    ASSERT_TRUE(rodo);
    EXPECT_STREQ(rodo->ClassName(), "TXMLNode");
}

// Both CTe and protCTe have a member named Signature of the same class. A mix-up would put the
// carrier's signature in place of the one on the protocol, so identity and writes are checked on
// both.
TEST(Cte200Signature, TheTwoSignaturesAreTwoObjects) {
    auto doc = LoadCteFixture("cteProc_v200_full.xml");
    auto root = GetCteProcDocumentV200(*doc);
    auto cteSig = root->Get_CTe()->Get_Signature();
    auto protSig = root->Get_protCTe()->Get_Signature();
    EXPECT_NE(cteSig.get(), protSig.get());
    // In the fixture the signature has the XML-DSig namespace, which differs from that of its
    // holder CTe. The member must find it all the same, where a lookup limited to the holder's
    // namespace would miss it and add a second one.
    EXPECT_EQ(cteSig->NamespaceURI(), QString::fromLatin1(XMLDSigNamespace));
    const int children = root->Get_CTe()->ChildNodes().Count();
    // The write goes through the two levels SignedInfo and Reference, so it also covers the
    // objects below the signature: these must belong to their own signature just as the signature
    // belongs to its holder.
    cteSig->Get_SignedInfo()->Get_Reference()->Set_DigestValue(QStringLiteral("bmV3"));
    EXPECT_EQ(protSig->Get_SignedInfo()->Get_Reference()->Get_DigestValue(), QStringLiteral("cHJvdG9jb2wtZGlnZXN0"));
    EXPECT_EQ(root->Get_CTe()->ChildNodes().Count(), children);   // no second Signature
}

// A Signature that stands in the document's own namespace (no XML-DSig declaration) is the
// holder's member as well: one object under CTe and another under protCTe.
TEST(Cte200Signature, ASignatureInTheDocumentsNamespaceIsBoundUnderBothHolders) {
    auto doc = LoadCteText(QStringLiteral(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" Id=\"CTe1\"/>"
        "<Signature Id=\"S1\"><SignedInfo><Reference URI=\"#CTe1\"><DigestValue>ZGln</DigestValue></Reference></SignedInfo>"
        "<SignatureValue>c2ln</SignatureValue></Signature></CTe>"
        "<protCTe versao=\"2.00\"><infProt/><Signature Id=\"S2\"><SignedInfo><Reference><DigestValue>cHJvdA==</DigestValue>"
        "</Reference></SignedInfo></Signature></protCTe></cteProc>"));
    auto root = GetCteProcDocumentV200(*doc);
    // Both counts are taken before the first Get_Signature. If the getter failed to recognise the
    // existing element it would create another, and the count at the end would be three instead of
    // two.
    const int cteChildren = root->Get_CTe()->ChildNodes().Count();
    const int protChildren = root->Get_protCTe()->ChildNodes().Count();
    auto cteSig = root->Get_CTe()->Get_Signature();
    auto protSig = root->Get_protCTe()->Get_Signature();
    // The class is the same as for a signature with its proper namespace, so callers get the same
    // getters either way.
    EXPECT_STREQ(cteSig->ClassName(), "TXMLSignatureType");
    EXPECT_STREQ(protSig->ClassName(), "TXMLSignatureType");
    EXPECT_NE(cteSig.get(), protSig.get());
    EXPECT_EQ(cteSig->Get_Id(), QStringLiteral("S1"));
    EXPECT_EQ(protSig->Get_Id(), QStringLiteral("S2"));
    // The signature value is the text of the element itself, not a member of its own, so it is
    // read with Text().
    EXPECT_EQ(cteSig->Get_SignatureValue()->Text(), QStringLiteral("c2ln"));
    cteSig->Get_SignedInfo()->Get_Reference()->Set_DigestValue(QStringLiteral("bmV3"));
    // Repeats the independence check of the fixture test for this input, since here the elements
    // are found under another namespace. The next line confirms that the write did reach the
    // signature of CTe.
    EXPECT_EQ(protSig->Get_SignedInfo()->Get_Reference()->Get_DigestValue(), QStringLiteral("cHJvdA=="));
    EXPECT_EQ(cteSig->Get_SignedInfo()->Get_Reference()->Get_DigestValue(), QStringLiteral("bmV3"));
    // No second Signature under either holder.
    EXPECT_EQ(root->Get_CTe()->ChildNodes().Count(), cteChildren);
    EXPECT_EQ(root->Get_protCTe()->ChildNodes().Count(), protChildren);
}

// Without any Signature the member adds an empty one after the holder's children, in the
// holder's namespace; without auto-creation it is not found.
TEST(Cte200Signature, AnAbsentSignatureIsAddedInTheHoldersNamespace) {
    auto doc = LoadCteText(V200(QString()));
    auto cte = GetCteProcDocumentV200(*doc)->Get_CTe();
    auto sig = cte->Get_Signature();
    EXPECT_STREQ(sig->ClassName(), "TXMLSignatureType");
    // A signature made by the getter does not get the XML-DSig namespace but inherits that of CTe.
    // Code that wants to produce a signature for others to verify cannot count on this element
    // having the namespace the standard asks for.
    EXPECT_EQ(sig->NamespaceURI(), QStringLiteral("http://www.portalfiscal.inf.br/cte"));
    EXPECT_EQ(cte->ChildNodes().Last()->LocalName(), QStringLiteral("Signature"));
    EXPECT_EQ(sig->Get_Id(), QString());
    // Clears all options, auto-creation among them. From here on a getter of this document finds
    // what exists and raises an error for a missing element instead of adding it.
    doc->SetOptions(0);
    auto again = GetCteProcDocumentV200(*doc)->Get_CTe();
    EXPECT_EQ(again->Get_Signature()->Get_Id(), QString());   // the one made above is found
    auto strict = LoadCteText(V200(QString()));
    // Has to precede the getters: with the default options the first Get_Signature would add the
    // element, and there would be nothing left to miss.
    strict->SetOptions(0);
    auto strictCte = GetCteProcDocumentV200(*strict)->Get_CTe();
    // CTe itself is in the text and is found without auto-creation, so the error comes from the
    // signature alone. The message names the tag that was looked for.
    EXPECT_EQ(CteMessageOf([&] { strictCte->Get_Signature(); }), QStringLiteral("Node \"Signature\" not found"));
}

// The signature subtree of the unit: single Reference, X509Data and X509Certificate, the
// two collection nodes with and without items, XPath texts added and inserted, and the
// signature value as the element's own text beside its Id.
TEST(Cte200Signature, TheSignatureSubtreeOfTheUnit) {
    auto doc = LoadCteText(QStringLiteral(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" Id=\"CTe1\"/>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<Reference URI=\"#CTe1\"><Transforms/><DigestValue>R1</DigestValue></Reference><Reference URI=\"#x\"/></SignedInfo>"
        "<SignatureValue>c2ln</SignatureValue><KeyInfo><X509Data><X509Certificate>C1</X509Certificate>"
        "<X509Certificate>C2</X509Certificate></X509Data><X509Data/></KeyInfo></Signature></CTe></cteProc>"));
    auto sig = GetCteProcDocumentV200(*doc)->Get_CTe()->Get_Signature();
    auto ref = sig->Get_SignedInfo()->Get_Reference();
    // SignedInfo has two Reference elements, "#CTe1" and "#x". As with the other single members,
    // the first one is used.
    EXPECT_EQ(ref->Get_URI(), QStringLiteral("#CTe1"));
    // There are two choices to get right: the first of two X509Data, then the first of two
    // certificates in it. The second X509Data is empty, so landing there would give empty text
    // instead of C1.
    EXPECT_EQ(sig->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(), QStringLiteral("C1"));
    auto transforms = ref->Get_Transforms();
    EXPECT_STREQ(transforms->ClassName(), "TXMLTransformsType");
    // The Transforms element exists but has no children. It counts as an empty collection and can
    // be filled straight away, with no other preparation.
    EXPECT_EQ(transforms->Count(), 0);
    auto only = transforms->Add();
    only->Set_Algorithm(QStringLiteral("A2"));
    // Inserted before the transform made above, which moves from index 0 to 1; that is why "A2" is
    // then expected at 1. The pointer named only stays with its element, not with its index.
    auto first = transforms->Insert(0);
    EXPECT_EQ(transforms->Count(), 2);
    EXPECT_EQ(transforms->Get_Transform(1)->Get_Algorithm(), QStringLiteral("A2"));
    // The new transform has no Algorithm yet. The read gives empty text, and the attribute appears
    // with an empty value in the text saved at the end.
    EXPECT_EQ(first->Get_Algorithm(), QString());
    // A transform is a collection as well, this time of XPath texts. Its items are plain strings,
    // so Add and Insert take the text as an argument and Get_XPath returns it.
    EXPECT_EQ(first->Count(), 0);
    first->Add(QStringLiteral("second"));
    // Inserted at 0 after "second" was added, so the order of the calls is the opposite of the
    // order in the document. An Insert that merely appended would be noticed by the two reads
    // below.
    first->Insert(0, QStringLiteral("first"));
    ASSERT_EQ(first->Count(), 2);
    EXPECT_EQ(first->Get_XPath(0), QStringLiteral("first"));
    EXPECT_EQ(first->Get_XPath(1), QStringLiteral("second"));
    // Two texts have the indexes 0 and 1. Asking for 2 throws with the same wording as docAnt, so
    // the collection of strings keeps the same bounds as the collections of elements.
    EXPECT_EQ(CteMessageOf([&] { first->Get_XPath(2); }), QStringLiteral("List index out of bounds (2)"));
    auto value = sig->Get_SignatureValue();
    value->Set_Id(QStringLiteral("sv"));
    // Setting the Id adds an attribute and must leave the text of the element alone. A binding
    // that treated the two as one value would lose the signature here.
    EXPECT_EQ(value->Text(), QStringLiteral("c2ln"));
    EXPECT_EQ(value->Get_Id(), QStringLiteral("sv"));
    // Shows both levels together: the inserted transform stands first with its two texts in order,
    // and the one added earlier follows without children and is closed in its own tag.
    EXPECT_TRUE(Xml(*doc).contains(QStringLiteral(
        "<Transforms><Transform Algorithm=\"\"><XPath>first</XPath><XPath>second</XPath></Transform><Transform Algorithm=\"A2\"/></Transforms>")))
        << Xml(*doc).toStdString();
}

}  // namespace cte200_tests
