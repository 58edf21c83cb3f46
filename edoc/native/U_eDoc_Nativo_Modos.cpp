// Emission modes and contingency of the native screen: the mode lists of each kind, the
// mode put into the kind's component, the mode written into each document before it is
// sent, the status of service of the normal and contingency servers, the "Atualiza"
// button and the EPEC control.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/ExceptionText.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/common/U_eDocContingenciaEPEC.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "services/manager/U_ProtocoloManager.h"
#include <QtGui/QPainter>

namespace {

// CodigoPais() is compared with this number in atualizarStatusServico, which then leaves before
// any label, button or timer is touched.
constexpr int kPaisSemStatusNativo = 5860;
const QString kSemStatusNativo = QStringLiteral("Não foi possível verificar o status do serviço");
const QString kEmOperacaoNativo = QStringLiteral("Serviço em operação");

// The mark an entry carries when it is shown but may not be chosen.
TObject* const kItemDesabilitadoNativo = reinterpret_cast<TObject*>(intptr_t(1));

// The lists are plain text searched for the two letters, so "GO" is found in "BA, GO, MA" and the
// comma and blank between entries keep two neighbours from forming a false match. The search is
// case sensitive, so the UF has to come in capitals. The empty test is needed because contains()
// is true for an empty string, which would put a component without a UF in whichever list is tried
// first.
bool UFNaListaNativo(const QString& lista, const QString& uf) { return !uf.isEmpty() && lista.contains(uf); }

// These four lists decide both the SVC entry offered in the combo and the server asked by the
// status queries, so a UF moved from one list to the other changes the two together. For each kind
// of document no UF stands in both of its lists, so the order in which they are tested does not
// matter.
const QString kUFsSVCANNFe = QStringLiteral("AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP, TO");
const QString kUFsSVCRSNFe = QStringLiteral("AM, BA, GO, MA, MS, MT, PE, PR");
const QString kUFsSVCSPCTe = QStringLiteral("AP, PE, RR, SP, PR, MG");
const QString kUFsSVCRSCTe = QStringLiteral("AC, AL, AM, BA, CE, DF, ES, GO, MA, PA, PB, PI, RJ, RN, RO, SC, SE, TO, MT, MS, RS");

} // namespace

// ---------------------------------------------------------------- lists

TTelaEdoc TF_eDoc_Nativo::telaEdoc()
{
    // The screen is handed over together with two of its methods, which lets the shared manager
    // routines called by retornaModoCTe and retornaNumeroAutomatico work on it through one object.
    return TelaEdocComBotoes(*this, &TF_eDoc_Nativo::habilitarBotoes, &TF_eDoc_Nativo::marcarSelecionados);
}

// The component's UF must be set before this runs, since it chooses the third entry. For "SP" the
// list becomes Normal 0, FS-DA 1, SVC-AN 2, EPEC 3, and for "GO" the third is SVC-RS.
// validarStatus selects by these positions, so a new entry put in the middle would make it show
// the wrong mode. A UF in neither list gets no SVC entry, and EPEC moves up to 2.
void TF_eDoc_Nativo::carregarModosNFe()
{
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
    comboModo->Items().Add(QStringLiteral("FS-DA"));
    if (UFNaListaNativo(kUFsSVCANNFe, spdNFe->UF)) {
        comboModo->Items().Add(QStringLiteral("SVC-AN"));
        Label22->Caption(QStringLiteral("Situação SVC-AN"));
    } else if (UFNaListaNativo(kUFsSVCRSNFe, spdNFe->UF)) {
        comboModo->Items().Add(QStringLiteral("SVC-RS"));
        Label22->Caption(QStringLiteral("Situação SVC-RS"));
    }
    // The texts added here are the keys that retornaFormaEmissaoNFe compares, so a changed caption
    // has to be changed there too or the mode is taken as Normal.
    comboModo->Items().Add(QStringLiteral("EPEC"));
}

// Same scheme as the NF-e list, but with the CT-e lists of UFs and with NFF at the end. "MG" gets
// SVC-SP here while its NF-e go to SVC-AN, so the lists of the two kinds cannot be merged.
void TF_eDoc_Nativo::carregarModosCTe()
{
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
    comboModo->Items().Add(QStringLiteral("FS-DA"));
    if (UFNaListaNativo(kUFsSVCSPCTe, spdCTe->UF)) {
        comboModo->Items().Add(QStringLiteral("SVC-SP"));
        Label22->Caption(QStringLiteral("Situação SVC-SP"));
    } else if (UFNaListaNativo(kUFsSVCRSCTe, spdCTe->UF)) {
        comboModo->Items().Add(QStringLiteral("SVC-RS"));
        Label22->Caption(QStringLiteral("Situação SVC-RS"));
    }
    comboModo->Items().Add(QStringLiteral("EPEC"));
    comboModo->Items().Add(QStringLiteral("NFF"));
    // The 1 is the position of FS-DA, which therefore has to stay the second entry of the list.
    desabilitarItemCombo(comboModo, 1, !vPermiteContigenciaFSDA);
}

// The order matters more than the text here: retornaFormaEmissaoMDFe reads the position, 0 for
// normal and 1 for contingency.
void TF_eDoc_Nativo::carregarModosMDFe()
{
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
    comboModo->Items().Add(QStringLiteral("Contingência"));
}

// With a single entry there is nothing to choose, and atualizarStatusServico also selects it and
// locks the combo while the NFS-e tab is active.
void TF_eDoc_Nativo::carregarModosNFSe()
{
    comboModo->Items().Clear();
    comboModo->Items().Add(QStringLiteral("Normal"));
}

// Works from the text and not from the position, because the third entry differs from one UF to
// another. The code returned is the one stored with the document: "SVC-RS" gives 7 and "EPEC"
// gives 4. A text that matches none of the four names, an empty one included, falls through to
// code 1, Normal.
TFormaEmissao TF_eDoc_Nativo::retornaFormaEmissaoNFe() const
{
    const QString t = comboModo->Text();
    if (t == QStringLiteral("FS-DA")) return {5, t, {}};
    if (t == QStringLiteral("SVC-AN")) return {6, t, {}};
    if (t == QStringLiteral("SVC-RS")) return {7, t, {}};
    if (t == QStringLiteral("EPEC")) return {4, t, {}};
    return {1, QStringLiteral("Normal"), {}};
}

// Read by text like the NF-e one, with SVC-SP as 8 and NFF as 3 besides. The description returned
// is also what alterarModoCTe compares, so the two have to use the same names.
TFormaEmissao TF_eDoc_Nativo::retornaFormaEmissaoCTe() const
{
    const QString t = comboModo->Text();
    if (t == QStringLiteral("FS-DA")) return {5, t, {}};
    if (t == QStringLiteral("SVC-RS")) return {7, t, {}};
    if (t == QStringLiteral("SVC-SP")) return {8, t, {}};
    // EPEC is 4, the code the CT-e 4.00 layout gives "EPEC pela SVC" (tpEmis): a CT-e
    // written with 2 is refused before it reaches SEFAZ.
    if (t == QStringLiteral("EPEC")) return {4, t, {}};
    if (t == QStringLiteral("NFF")) return {3, t, {}};
    return {1, QStringLiteral("Normal"), {}};
}

// Goes by position, and the description is written without the accent of the combo's
// "Contingência", because alterarModoMDFe compares it with "CONTINGENCIA". No selection (-1) gives
// code 1. The count is tested so that position 1 is taken as contingency only when the list really
// has a second entry.
TFormaEmissao TF_eDoc_Nativo::retornaFormaEmissaoMDFe() const
{
    if (comboModo->ItemIndex() == 1 && comboModo->Items().Count() > 1) return {2, QStringLiteral("CONTINGENCIA"), {}};
    if (comboModo->ItemIndex() == 0) return {1, QStringLiteral("NORMAL"), {}};
    return {1, QStringLiteral("Normal"), {}};
}

// The text goes as it stands into the justification written with each document, so an empty combo
// yields an empty justification.
QString TF_eDoc_Nativo::retornaMotivoContingencia() const { return ComboBoxMotivoContingencia->Text(); }

// ---------------------------------------------------------------- FS-DA not allowed

bool TF_eDoc_Nativo::permiteContingenciaFSDA(const Variant& codigoEmpresa)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NVL(permite_contigencia_FSDA, 1) PERMITE FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(codigoEmpresa);
    q.Open();
    // FS-DA is allowed unless the company's parameter says otherwise: no row allows it, a null
    // column becomes 1 through NVL and allows it, and a stored 0 forbids it. IsEmpty() has to be
    // tested first, since there is no field value to read without a row.
    return q.IsEmpty() || q.Fields[0].AsInteger() == 1;
}

void TF_eDoc_Nativo::desabilitarItemCombo(TComboBox* combo, int indice, bool desabilitar)
{
    if (vPermiteContigenciaFSDA || !desabilitar || indice < 0 || indice >= combo->Items().Count()) return;
    if (combo->Items().Objects(indice) != kItemDesabilitadoNativo) return;
    if (combo->ItemIndex() == indice) combo->Tag(-1);
    combo->Items().Objects(indice, kItemDesabilitadoNativo);
    combo->Items().Strings(indice, combo->Items()[indice] + QStringLiteral(" (Desabilitado)"));
}

void TF_eDoc_Nativo::comboModoDrawItem(TWinControl*, int Index, const QRect& Rect, TOwnerDrawState State)
{
    // The brush comes preset for the item's state; the text is written over it.
    TCanvas& c = comboModo->Canvas();
    const QString texto = comboModo->Items()[Index];
    if (texto.startsWith(QStringLiteral("FS-DA"))) {
        // The selected FS-DA line gets a white background in place of the selection colour, so
        // that its grey text stays readable.
        if (State & odSelected) c.Brush.Color = clWhite;
        c.Font.Color(clGray);
    } else {
        c.Font.Color((State & odSelected) ? clWhite : clBlack);
    }
    // The background is filled before the text because FillRect covers the whole rectangle and
    // would wipe out anything already written in it.
    c.FillRect(Rect);
    c.TextRect(Rect.adjusted(2, 0, 0, 0), texto);
}

// The combo's Tag keeps the last position accepted. Picking an entry that carries the mark puts
// ItemIndex back to the Tag, and any other pick becomes the new Tag. With the Tag at 2, for
// example, a marked entry 1 is left at once and the combo shows 2 again. When FS-DA is allowed
// nothing needs to be remembered.
void TF_eDoc_Nativo::comboModoChange(TObject*)
{
    if (vPermiteContigenciaFSDA) return;
    const int i = comboModo->ItemIndex();
    if (i >= 0 && comboModo->Items().Objects(i) == kItemDesabilitadoNativo) comboModo->ItemIndex(static_cast<int>(comboModo->Tag()));
    else comboModo->Tag(i);
}

// ---------------------------------------------------------------- changing the mode

void TF_eDoc_Nativo::comboModoCloseUp(TObject*)
{
    // startsWith is used because the entry's text can carry the " (Desabilitado)" suffix that
    // desabilitarItemCombo appends. The test comes before the question, so the user is not asked
    // to confirm a mode that would then be refused.
    if (!vPermiteContigenciaFSDA && comboModo->Text().startsWith(QStringLiteral("FS-DA"))) {
        comboModo->ItemIndex(0);
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mtConfirmation, mbYesNo) == mrYes)
        alterarModoEmissao();
}

// The active tab tells which component receives the mode. The last branch serves whatever tab is
// neither CT-e nor MDF-e, and it alone goes on to the EPEC control, which exists only for NF-e.
void TF_eDoc_Nativo::alterarModoEmissao()
{
    if (abaCTeAtiva()) {
        alterarModoCTe(retornaFormaEmissaoCTe().descricao);
    } else if (abaMDFeAtiva()) {
        alterarModoMDFe(retornaFormaEmissaoMDFe().descricao);
    } else {
        alterarModoNFe(retornaFormaEmissaoNFe().descricao);
        // Comes after the mode change because it can end in Abort() when the interval is not
        // configured, and by then the component already has its new mode. alterarModoNFe reports
        // its own failures without throwing, so this line is reached after a failed change as
        // well.
        HabilitarControleContingenciaEPEC(true);
    }
}

// The information that follows every mode change, by the component's mode afterwards.
void TF_eDoc_Nativo::InformaModoAlterado(bool normal, const QString& descricao)
{
    if (normal)
        MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), mtInformation, TMsgDlgButtons(mbOK));
    else
        MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + descricao
                       + QStringLiteral("\rInforme o Motivo da Contingência."),
                   mtInformation, TMsgDlgButtons(mbOK));
}

// Reports the failure and returns normally. The three alterarModo methods call it from their catch
// blocks, so their callers carry on as after a successful change.
void TF_eDoc_Nativo::FalhaAlterarModo(const std::exception& e)
{
    MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + ExceptionText(e),
               mtError, TMsgDlgButtons(mbOK));
}

void TF_eDoc_Nativo::alterarModoNFe(const QString& descricao)
{
    try {
        // Compared in capitals because the descriptions come in mixed case: retornaFormaEmissaoNFe
        // returns "Normal", which has to match "NORMAL".
        const QString d = descricao.toUpper();
        if (d == QStringLiteral("NORMAL")) {
            spdNFe->ModoOperacao = TspdNFe::moNormal;
            // The reason is cleared on the way back to Normal because setarFormaEmissaoNFe passes
            // the combo's text whatever the mode is, and an old reason would otherwise go with
            // normal documents.
            ComboBoxMotivoContingencia->ItemIndex(-1);
        } else if (d == QStringLiteral("EPEC")) {
            spdNFe->ModoOperacao = TspdNFe::moEPEC;
        } else if (d == QStringLiteral("SVC-AN")) {
            spdNFe->ModoOperacao = TspdNFe::moSVCAN;
        } else if (d == QStringLiteral("SVC-RS")) {
            spdNFe->ModoOperacao = TspdNFe::moSVCRS;
        }
        // Read back from the component and not from the description, so the reason box and the
        // message follow the mode that is really in force.
        const bool normal = spdNFe->ModoOperacao == TspdNFe::moNormal;
        GroupBoxMotivoContingencia->Visible(!normal);
        InformaModoAlterado(normal, descricao);
    } catch (const std::exception& e) {
        FalhaAlterarModo(e);
    }
}

void TF_eDoc_Nativo::alterarModoCTe(const QString& descricao)
{
    try {
        const QString d = descricao.toUpper();
        if (d == QStringLiteral("NORMAL")) {
            spdCTe->ModoOperacao = TspdCTe::moNormal;
            ComboBoxMotivoContingencia->ItemIndex(-1);
        } else if (d == QStringLiteral("FS-DA")) {
            spdCTe->ModoOperacao = TspdCTe::moFSDA;
        } else if (d == QStringLiteral("SVC-SP")) {
            spdCTe->ModoOperacao = TspdCTe::moSVCSP;
        } else if (d == QStringLiteral("SVC-RS")) {
            spdCTe->ModoOperacao = TspdCTe::moSVCRS;
        } else if (d == QStringLiteral("EPEC")) {
            spdCTe->ModoOperacao = TspdCTe::moEPEC;
        } else if (d == QStringLiteral("NFF")) {
            spdCTe->ModoOperacao = TspdCTe::moNFF;
        }
        const bool normal = spdCTe->ModoOperacao == TspdCTe::moNormal;
        // The reason box is shown for the SVC modes, EPEC and NFF, and hidden for Normal and
        // FS-DA. The NF-e and MDF-e versions hide it for Normal only.
        GroupBoxMotivoContingencia->Visible(!normal && spdCTe->ModoOperacao != TspdCTe::moFSDA);
        InformaModoAlterado(normal, descricao);
    } catch (const std::exception& e) {
        FalhaAlterarModo(e);
    }
}

void TF_eDoc_Nativo::alterarModoMDFe(const QString& descricao)
{
    try {
        const QString d = descricao.toUpper();
        if (d == QStringLiteral("NORMAL")) {
            spdMDFe->ModoOperacao = TspdMDFe::moNormal;
            ComboBoxMotivoContingencia->ItemIndex(-1);
        } else if (d == QStringLiteral("CONTINGENCIA")) {
            // The literal has no accent, to match the description given by retornaFormaEmissaoMDFe
            // and not the caption of the combo.
            spdMDFe->ModoOperacao = TspdMDFe::moContingencia;
        }
        const bool normal = spdMDFe->ModoOperacao == TspdMDFe::moNormal;
        GroupBoxMotivoContingencia->Visible(!normal);
        InformaModoAlterado(normal, descricao);
    } catch (const std::exception& e) {
        FalhaAlterarModo(e);
    }
}

// ---------------------------------------------------------------- the mode in a document

void TF_eDoc_Nativo::aplicarFormaEmissaoNFe(TNFe& nfe)
{
    // The mode is taken from what the combo shows at this moment. The description stays in the
    // object in memory, while the code is written to the database by the next call, under the id
    // that must already be in nfe.id_nota.
    const TFormaEmissao forma = retornaFormaEmissaoNFe();
    nfe.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissaoNFe(nfe.id_nota, forma.codigo);
}

// The block runs the package procedure and commits by itself, so the mode stays recorded even if
// the send that follows fails. A COMMIT in Oracle closes the transaction of the whole session, so
// other changes still pending in the same session are made permanent with it.
void TF_eDoc_Nativo::setarFormaEmissaoNFe(int32_t id_nota, int16_t codigo)
{
    try {
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(QStringLiteral("  NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:p_id_nota, :p_forma_emissao, :p_justificativa);"));
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        q.ParamByName(QStringLiteral("p_id_nota")).AsInteger(id_nota);
        q.ParamByName(QStringLiteral("p_forma_emissao")).AsInteger(codigo);
        q.ParamByName(QStringLiteral("p_justificativa")).AsString(retornaMotivoContingencia());
        q.ExecSQL();
    } catch (const std::exception& e) {
        // Unlike the alterarModo methods this one throws, with its own text in front, so the
        // caller learns that the mode was not recorded before it goes on.
        throw Exception(QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! ") + ExceptionText(e));
    }
}

// The mode of one CT-e or MDF-e, its contingency date and reason only for the kind's
// contingency code, in a block that commits on its own. `bloco` is one of the two fixed
// statements below.
void TF_eDoc_Nativo::GravaFormaEmissaoDocumento(const QString& bloco, const QString& parametroId, int32_t id,
                                                const TFormaEmissao& forma, bool contingencia, const QString& prefixoFalha)
{
    try {
        TQuery q(kDataBase);
        // Parameters are bound by name, so the block must contain :p_forma_emissao, :p_data and
        // :p_justificativa, plus the id parameter, whose name differs between the two statements
        // and is therefore passed in.
        q.SQL.Text(bloco);
        q.ParamByName(QStringLiteral("p_forma_emissao")).AsInteger(forma.codigo);
        // Outside contingency both columns are set to null and not left alone. A document first
        // tried in contingency and then sent in normal mode thus loses the date and reason of the
        // earlier attempt.
        if (contingencia) q.ParamByName(QStringLiteral("p_data")).AsDateTime(DataServidor());
        else q.ParamByName(QStringLiteral("p_data")).Value(Variant(Null));
        if (contingencia) q.ParamByName(QStringLiteral("p_justificativa")).AsString(retornaMotivoContingencia());
        else q.ParamByName(QStringLiteral("p_justificativa")).Value(Variant(Null));
        q.ParamByName(parametroId).AsInteger(id);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(prefixoFalha + ExceptionText(e));
    }
}

// The contingency date and reason go with FS-DA and with EPEC: the EPEC event carries the
// reason (xJust) and SEFAZ takes no CT-e issued in EPEC without dhCont and xJust.
void TF_eDoc_Nativo::setarFormaEmissaoCTe(TCTe& cte)
{
    const TFormaEmissao forma = retornaFormaEmissaoCTe();
    // With SVC-RS chosen the code is 7, the flag passed below is false, and the date and reason
    // are stored as null. With EPEC the code is 4 and both are filled.
    cte.descricaoFormaEmissao = forma.descricao;
    GravaFormaEmissaoDocumento(QStringLiteral("BEGIN\n"
                                              "  UPDATE NORVA_FIS.CTE SET forma_emissao = :p_forma_emissao,\n"
                                              "         contingencia_data = :p_data, contingencia_justificativa = :p_justificativa\n"
                                              "   WHERE ID_CTE = :p_id_cte;\n"
                                              "  COMMIT;\n"
                                              "END;"),
                               QStringLiteral("p_id_cte"), cte.id_cte, forma, forma.codigo == 5 || forma.codigo == 4,
                               QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "));
}

// Same path as the CT-e with the MDF-e table. Contingency has the single code 2 here, so code 1
// writes null for the date and the reason.
void TF_eDoc_Nativo::setarFormaEmissaoMDFe(TMDFe& mdfe)
{
    const TFormaEmissao forma = retornaFormaEmissaoMDFe();
    mdfe.descricaoFormaEmissao = forma.descricao;
    GravaFormaEmissaoDocumento(QStringLiteral("BEGIN\n"
                                              "  UPDATE NORVA_FIS.MDFE SET forma_emissao = :p_forma_emissao,\n"
                                              "         contingencia_data = :p_data, contingencia_justificativa = :p_justificativa\n"
                                              "   WHERE ID_MDFE = :p_id_mdfe;\n"
                                              "  COMMIT;\n"
                                              "END;"),
                               QStringLiteral("p_id_mdfe"), mdfe.id_mdfe, forma, forma.codigo == 2, QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "));
}

// ---------------------------------------------------------------- status of service

// One status query: the status text ("Serviço em operação" for 107), or the failure text.
QString TF_eDoc_Nativo::TextoStatus(const std::function<QString()>& consulta, bool& emOperacao)
{
    // Set before the query so that an exception leaves it false: a server that could not be asked
    // counts as not in operation, and consultarStatusServicoNFe then tries the contingency server.
    emOperacao = false;
    try {
        TRetornoManager r;
        lerRetornoSefaz(consulta(), r);
        // Only the status code and the text are used, so the XML object that the reader left in r
        // is freed here. r is local and nothing else would release it.
        delete r.XML;
        emOperacao = r.situacao == QStringLiteral("107");
        // Any code other than 107 shows the description that came in the reply, so the label tells
        // why the service is not available.
        return emOperacao ? kEmOperacaoNativo : r.descricaoRetorno;
    } catch (const std::exception&) {
        return kSemStatusNativo;
    }
}

// The component sends its status query to the server of its current mode, so the mode has to be
// switched for each query and put back afterwards. The contingency server is asked only when the
// normal one is not in operation, while the CT-e and MDF-e versions do not wait for that answer.
void TF_eDoc_Nativo::consultarStatusServicoNFe()
{
    const TModoOperacaoNFe salvo = spdNFe->ModoOperacao;
    // The destructor puts the user's mode back on every way out, the early return below and an
    // exception included. Without it the component would stay in the mode of the last query and
    // later documents would go to that server.
    struct TRestauraModo {
        TspdNFe& c;
        TModoOperacaoNFe m;
        ~TRestauraModo() { c.ModoOperacao = m; }
    } restaura{*spdNFe, salvo};
    spdNFe->ModoOperacao = TspdNFe::moNormal;
    bool normalEmOperacao = false;
    lblSefaz->Caption(TextoStatus([this] { return spdNFe->StatusDoServico(); }, normalEmOperacao));
    if (normalEmOperacao) {
        lblScan->Caption(QStringLiteral("Status do serviço não consultado - SEFAZ em Operação"));
        return;
    }
    if (UFNaListaNativo(kUFsSVCANNFe, spdNFe->UF)) spdNFe->ModoOperacao = TspdNFe::moSVCAN;
    else if (UFNaListaNativo(kUFsSVCRSNFe, spdNFe->UF)) spdNFe->ModoOperacao = TspdNFe::moSVCRS;
    // TextoStatus needs a variable for its answer, but nothing here depends on the result of the
    // second query.
    bool scan = false;
    lblScan->Caption(TextoStatus([this] { return spdNFe->StatusDoServico(); }, scan));
}

// Both servers are asked in turn, even when the normal one is in operation. The saved mode returns
// through the destructor as in the NF-e version, also when the UF has no contingency server and
// the method leaves early.
void TF_eDoc_Nativo::consultarStatusServicoCTe()
{
    const TModoOperacaoCTe salvo = spdCTe->ModoOperacao;
    struct TRestauraModo {
        TspdCTe& c;
        TModoOperacaoCTe m;
        ~TRestauraModo() { c.ModoOperacao = m; }
    } restaura{*spdCTe, salvo};
    spdCTe->ModoOperacao = TspdCTe::moNormal;
    bool emOperacao = false;
    lblSefaz->Caption(TextoStatus([this] { return spdCTe->StatusDoServico(); }, emOperacao));
    if (UFNaListaNativo(kUFsSVCSPCTe, spdCTe->UF)) spdCTe->ModoOperacao = TspdCTe::moSVCSP;
    else if (UFNaListaNativo(kUFsSVCRSCTe, spdCTe->UF)) spdCTe->ModoOperacao = TspdCTe::moSVCRS;
    else {
        lblScan->Caption(QStringLiteral("UF não possui servidor de SCAN"));
        return;
    }
    lblScan->Caption(TextoStatus([this] { return spdCTe->StatusDoServico(); }, emOperacao));
}

// MDF-e has one contingency mode for all UFs, so no list is consulted and both queries are made
// every time.
void TF_eDoc_Nativo::consultarStatusServicoMDFe()
{
    const TModoOperacaoMDFe salvo = spdMDFe->ModoOperacao;
    struct TRestauraModo {
        TspdMDFe& c;
        TModoOperacaoMDFe m;
        ~TRestauraModo() { c.ModoOperacao = m; }
    } restaura{*spdMDFe, salvo};
    bool emOperacao = false;
    spdMDFe->ModoOperacao = TspdMDFe::moNormal;
    lblSefaz->Caption(TextoStatus([this] { return spdMDFe->StatusDoServicoMDFe(); }, emOperacao));
    spdMDFe->ModoOperacao = TspdMDFe::moContingencia;
    lblScan->Caption(TextoStatus([this] { return spdMDFe->StatusDoServicoMDFe(); }, emOperacao));
}

void TF_eDoc_Nativo::btnAtualizaStatusClick(TObject*) { atualizarStatusServico(); }

// The button's Enabled works as a latch: while it is off, another call returns without a query.
// The method itself does not turn it on again, and after a query it starts TimerAtualizaStatus if
// the certificate has not expired. Each kind of document has its own branch, and the last one is
// the NF-e.
void TF_eDoc_Nativo::atualizarStatusServico()
{
    if (CodigoPais() == kPaisSemStatusNativo) return;
    try {
        // A certificate is still valid at the exact moment of its expiry and stops being so only
        // when the server's date has gone past it.
        auto certificadoValido = [](const TDateTime& validade) { return !(DataServidor() > validade); };
        if (abaMDFeAtiva() || abaCTeAtiva()) {
            if (!btnAtualizaStatus->Enabled()) return;
            btnAtualizaStatus->Enabled(false);
            exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
            const bool mdfe = abaMDFeAtiva();
            if (mdfe) consultarStatusServicoMDFe();
            else consultarStatusServicoCTe();
            if (certificadoValido(mdfe ? spdMDFe->VencimentoCertificado() : spdCTe->VencimentoCertificado()))
                TimerAtualizaStatus->Enabled(true);
        } else if (abaNFSeAtiva()) {
            if (!btnAtualizaStatus->Enabled()) return;
            btnAtualizaStatus->Enabled(false);
            // NFS-e has no status query here. The branch sets the screen to a fixed state instead:
            // the failure panel closed, the mode at Normal and locked, no reason box, a dash in
            // both status labels and the timer stopped, so nothing from a tab seen before remains.
            exibirPainelFalhaComunicacao(false, QString());
            lblAmbiente->Caption(QStringLiteral("Produção"));
            comboModo->ItemIndex(0);
            comboModo->Enabled(false);
            GroupBoxMotivoContingencia->Visible(false);
            lblSefaz->Caption(QStringLiteral("-"));
            lblScan->Caption(QStringLiteral("-"));
            TimerAtualizaStatus->Enabled(false);
        } else {
            const TFormaEmissao forma = retornaFormaEmissaoNFe();
            // Codes 5 and 4 are FS-DA and EPEC. With either of them chosen no status is asked, and
            // the button and labels are left as they are.
            if (!btnAtualizaStatus->Enabled() || forma.codigo == 5 || forma.codigo == 4) return;
            btnAtualizaStatus->Enabled(false);
            exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
            consultarStatusServicoNFe();
            if (certificadoValido(spdNFe->VencimentoCertificado())) {
                // consultarStatusServicoNFe has restored the mode by now, so this reads the user's
                // mode and not the one used for the query. The timer stays off in EPEC.
                TimerAtualizaStatus->Enabled(spdNFe->ModoOperacao != TspdNFe::moEPEC);
                // Removes the "Consultando" line once the labels hold the answer. With an expired
                // certificate this block is skipped and the log stays.
                RichProgresso->Lines().Clear();
            }
        }
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
}

// ---------------------------------------------------------------- EPEC control

void TF_eDoc_Nativo::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    // The parameters are opened on first use, since the values below are read from them.
    if (!Q_Parametros->Active()) abrirParametros();
    // A missing parameter counts as 0, so the control is off unless it is set to 1. The timer is
    // stopped explicitly because it may be running from an earlier mode change.
    if (ParametroInteiro("ativa_controle_epec", 0) != 1) {
        TimerStandBy->Enabled(false);
        return;
    }
    const int intervalo = ParametroInteiro("controle_epec_intervalo", 0);
    if (intervalo == 0) {
        TimerStandBy->Enabled(false);
        MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                   mtWarning, TMsgDlgButtons(mbOK));
        // Abort() raises EAbort, the silent exception, so the caller's remaining steps are skipped
        // without a second message after the warning.
        Abort();
    }
    // The parameter is in minutes and the timer counts milliseconds: 5 becomes 300000. The
    // interval is set before the timer is enabled, so the first wait already has the right length.
    TimerStandBy->Interval(intervalo * 60000);
    TimerStandBy->Enabled(Habilitar);
}

// Refreshes the warning about EPEC documents still waiting for authorization. It acts only in
// Normal mode (code 1) with the control switched on, and otherwise leaves the panels as they were.
void TF_eDoc_Nativo::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao)
{
    if (!Q_Parametros->Active()) abrirParametros();
    if (Forma_Emissao.codigo != 1 || ParametroInteiro("ativa_controle_epec", 0) != 1) return;
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_NFE.NOTA_FISCAL NF"));
    // Positions 21 and 22 of the access key hold the document model, after 2 digits of UF, 4 of
    // year and month and 14 of CNPJ. Model 55 is the NF-e, so the NFC-e, model 65, is not counted.
    q.SQL.Add(QStringLiteral(" WHERE NF.CHAVE_ACESSO IS NOT NULL AND SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'"));
    // The '4' is the code that retornaFormaEmissaoNFe gives for EPEC, so this condition must
    // follow any change of code there.
    q.SQL.Add(QStringLiteral("   AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO = '4' AND NF.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_Parametros->FieldByName(QStringLiteral("codigo_empresa")).AsVariant());
    q.Open();
    // COUNT(*) without grouping returns one row even when nothing matches, so the field can be
    // read without testing for an empty result.
    const int n = q.Fields[0].AsInteger();
    lblTextoDocumentosPendentes->Caption(QStringLiteral("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(n));
    pnlDocumentoContingencia->Visible(n > 0);
    pnlDocumentoContingencia->Enabled(n > 0);
    pnlAlerta->Visible(n > 0);
    pnlAlerta->Enabled(n > 0);
}

// Opens the form that transmits the pending EPEC documents, after making sure the combo is back at
// Normal. The form works on the screen's own selection query and progress box and resolves through
// resolverNFeFacade. It is modal and is destroyed when the method ends, so those references do not
// outlive their use.
void TF_eDoc_Nativo::btnContingenciaClick(TObject*)
{
    if (retornaFormaEmissaoNFe().descricao.toUpper() != QStringLiteral("NORMAL")) {
        MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                   mtWarning, TMsgDlgButtons(mbOK));
        return;
    }
    std::unique_ptr<TF_eDocContingenciaEPEC> f(
        new TF_eDocContingenciaEPEC(this, {[this](TQuery* q) { resolverNFeFacade(q); }, Q_NFeSelecionada, RichProgresso}));
    f->ShowModal();
}

// ---------------------------------------------------------------- over the manager server

TStatusNFCe TF_eDoc_Nativo::ValidarStatusNFeParametros(const QString& retorno)
{
    TStatusNFCe s;
    // The reply is cut from left to right: each field is read up to the next marker and t then
    // moves on, so the markers must be taken in the order AMBIENTE, MODOATUAL, SCAN, NORMAL,
    // [Estatística]. The "\r\n" pairs are replaced before the single "\n" so that one line break
    // gives one blank.
    QString t = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    t = AposMarcadorManager(t, QStringLiteral("AMBIENTE="));
    s.Ambiente = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("MODOATUAL"), true));
    t = AposMarcadorManager(t, QStringLiteral("MODOATUAL="));
    const QString modo = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("SCAN="), true));
    // These numbers belong to TStatusNFCe and differ from both the emission codes and the combo
    // positions: SVCRS is 5 here, 7 as an emission code and entry 2 in the combo. SVCAN and EPEC
    // share 4. An unknown name leaves Modo with its initial value.
    if (modo == QStringLiteral("Normal")) s.Modo = 0;
    else if (modo == QStringLiteral("FSDA") || modo == QStringLiteral("FS")) s.Modo = 1;
    else if (modo == QStringLiteral("DPEC")) s.Modo = 2;
    else if (modo == QStringLiteral("SCAN")) s.Modo = 3;
    else if (modo == QStringLiteral("SVCAN") || modo == QStringLiteral("EPEC")) s.Modo = 4;
    else if (modo == QStringLiteral("SVCRS")) s.Modo = 5;
    t = AposMarcadorManager(t, QStringLiteral("SCAN="), 13);
    s.SitScan = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("NORMAL="), true));
    t = AposMarcadorManager(t, QStringLiteral("NORMAL="), 13);
    s.SitSefaz = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("[Estatística]"), true));
    return s;
}

// Takes the same reply apart as ValidarStatusNFeParametros, but puts the parts straight into the
// labels and the combo and returns the name of the mode as the manager wrote it.
QString TF_eDoc_Nativo::validarStatus(const QString& retorno)
{
    QString t = QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    t = AposMarcadorManager(t, QStringLiteral("AMBIENTE="));
    lblAmbiente->Caption(LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("MODOATUAL"), true)));
    t = AposMarcadorManager(t, QStringLiteral("MODOATUAL="));
    const QString modo = LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("SCAN="), true));
    t = AposMarcadorManager(t, QStringLiteral("SCAN="), 4);
    lblScan->Caption(LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("NORMAL="), true)));
    t = AposMarcadorManager(t, QStringLiteral("NORMAL="), 4);
    lblSefaz->Caption(LimpaStatusManager(AteMarcadorManager(t, QStringLiteral("[Estatística]"), true)));
    // Positions in the NF-e list built by carregarModosNFe, where the SVC entry is third and EPEC
    // fourth. Both SVC names lead to 2 because a UF has just one of them. A name not listed leaves
    // the selection alone.
    if (modo == QStringLiteral("Normal")) comboModo->ItemIndex(0);
    else if (modo == QStringLiteral("FSDA") || modo == QStringLiteral("FS")) comboModo->ItemIndex(1);
    else if (modo == QStringLiteral("SVCAN") || modo == QStringLiteral("SVCRS")) comboModo->ItemIndex(2);
    else if (modo == QStringLiteral("EPEC")) comboModo->ItemIndex(3);
    // Read from the combo after the selection above, so the order of these lines matters.
    GroupBoxMotivoContingencia->Visible(comboModo->ItemIndex() != 0);
    return modo;
}

TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFe(TMemo* mmFita)
{
    try {
        RegistrarLogNFCe(mmFita, QStringLiteral("Consultando Status do Serviço..."));
        const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        TStatusNFCe s;
        // With an expired certificate the reply is neither checked for an exception nor parsed,
        // and the caller gets a TStatusNFCe with its initial values. The raw reply is still logged
        // below. A reply refused by validaException is not logged, because the exception leaves
        // first.
        if (!verificarCertificadoVencido(retorno)) {
            validaException(retorno);
            s = ValidarStatusNFeParametros(retorno);
        }
        RegistrarLogNFCe(mmFita, QStringLiteral("   ") + retorno);
        return s;
    } catch (const std::exception& e) {
        throw Exception(ExceptionText(e));
    }
}

// Returns the reply untouched, in the form that ValidarStatusNFeParametros reads, after the same
// certificate and exception checks as ConsultarStatusNFe.
QString TF_eDoc_Nativo::ConsultarStatusNFeParametros()
{
    const QString retorno = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    if (!verificarCertificadoVencido(retorno)) validaException(retorno);
    return retorno;
}

// The same address serves for reading and for changing: GetConfig=1 asks for the current mode,
// while Modo= in AlterarModoNFeParametros sets a new one.
QString TF_eDoc_Nativo::ConsultaFormaEmissaoNFE() { return ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

void TF_eDoc_Nativo::AlterarModoNFeParametros(const QString& modo)
{
    if (modo.isEmpty()) return;
    try {
        // The manager writes this mode without the hyphen, as the status readers above also
        // expect, so the combo's "FS-DA" is converted and the other names go as they are.
        const QString nome = modo == QStringLiteral("FS-DA") ? QStringLiteral("FSDA") : modo;
        ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + CodificaURL(nome));
        if (modo.toUpper() == QStringLiteral("NORMAL"))
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, mtInformation, TMsgDlgButtons(mbOK));
        else
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + QStringLiteral("\r"),
                       mtInformation, TMsgDlgButtons(mbOK));
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + ExceptionText(e), mtError, TMsgDlgButtons(mbOK));
    }
}

QString TF_eDoc_Nativo::retornaModoCTe() { return ModoCTeManager(telaEdoc()); }

QString TF_eDoc_Nativo::retornaNumeroAutomatico(const QString& tipo) { return NumeroAutomaticoManager(telaEdoc(), tipo); }

void TF_eDoc_Nativo::validarModo(const QString& retorno)
{
    // Only what follows the first delimiter is logged: with ";" as the delimiter, "1;Normal" logs
    // "Normal". A reply without it, or an empty delimiter, logs the whole text.
    const int p = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    exibirLog((p >= 0 ? retorno.mid(p + delimitador.size()) : retorno).trimmed(), clBlack);
}
