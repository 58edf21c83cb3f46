// The pre-save rules of Q_Nota_Entrada: every purchase invoice, saved from the detail window
// or posted by an import form, passes them in a fixed order just before it is written. A
// rule that fails shows its message and aborts the post silently (the window stays open,
// the row in edit); a rule that completes a column changes the row before it is written,
// and its completion stays when a later rule refuses.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_AntesGravar_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Fiscal.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <QtCore/QDebug>
#include <set>

namespace NotaEntradaAntesGravarSQL {
namespace {

// The party is matched by supplier when DO_FORNECEDOR is 1, otherwise by customer among invoices
// that have no supplier. ESPECIE is compared in upper case, so "nfe" clashes with a stored "NFE".
// The row's own sequence is excluded, so that saving an invoice again does not find itself, and a
// null ID_PROPRIEDADE_RURAL switches the property filter off.
const QString kMesmaNotaOutraEspecie = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
    " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ((:DO_FORNECEDOR = 1 AND N.CODIGO_FORNECEDOR = :PARCEIRO)\n"
    "        OR (:DO_FORNECEDOR = 0 AND N.CODIGO_FORNECEDOR IS NULL AND N.CODIGO_CLIENTE = :PARCEIRO))\n"
    "   AND NVL(N.NOTA_ENTRADA, 0) = :NOTA_ENTRADA\n"
    "   AND N.SERIE = :SERIE\n"
    "   AND UPPER(N.ESPECIE) = UPPER(:ESPECIE)\n"
    "   AND N.ORIGEM = :ORIGEM\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND (:ID_PROPRIEDADE_RURAL IS NULL OR N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)");

const QString kCategoria = QStringLiteral(
    "SELECT /*PRG #1753*/ DEVOLUCAO, EXIGE_ORDEM_COMPRA_ANIMAIS, ATIVA, IMPRIME_NOTA_DEVOLUCAO, ATUALIZA_ESTOQUE_ENTRADA,\n"
    "       NOTA_COMPLEMENTO, SOLICITA_NUMERO_RECEPCAO\n"
    "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
    " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");

// A missing supplier and an inactive one both give no row, which is why rule 8 has a single
// message for the two cases. The one column read is copied into the invoice.
const QString kFornecedorAtivo = QStringLiteral(
    "SELECT /*PRG #1753*/ FORMA_CALCULO_DIFAL FROM NORVA_MAT.FORNECEDOR\n"
    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND SITUACAO = 'A'");

// The left joins keep the property's row even without a PECUARISTA or ENTIDADE record, so that
// rule 9 can still fall back from one document to the next. The DECODE takes CPF_CNPJ when
// POSSUI_CNPJ is 0 or null, and PE.CNPJ otherwise.
const QString kDocumentoPropriedade = QStringLiteral(
    "SELECT /*PRG #1753*/ PR.CNPJ, DECODE(NVL(PE.POSSUI_CNPJ, 0), 0, PE.CPF_CNPJ, PE.CNPJ) DOCUMENTO_PECUARISTA, E.CPF_CNPJ\n"
    "  FROM NORVA_PEC.PROPRIEDADE_RURAL PR\n"
    "  LEFT JOIN NORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = PR.ID_ENTIDADE\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
    " WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");

const QString kCnpjEmpresa = QStringLiteral("SELECT /*PRG #1753*/ CGC FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

const QString kOrgaoSefaz = QStringLiteral("SELECT /*PRG #1753*/ CODIGO_ORGAO_SEFAZ FROM NORVA_MAT.ESTADO WHERE UF = :UF");

// The comparison is strict, so an order issued at the same moment as the invoice is not counted. A
// null emission date makes the comparison unknown and the count 0.
const QString kOrdemEmitidaDepois = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE\n"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND DATA_EMISSAO > :DATA_EMISSAO");

// Receptions are kept by entity, not by supplier code, so the subselect first turns the supplier
// into its entity. A supplier without an entity counts 0.
const QString kRecepcaoNota = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
    " WHERE R.NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND R.SERIE = :SERIE\n"
    "   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)");

// A count of 0 covers three cases at once: the cost object does not exist, it is inactive, or it
// is not linked to the account.
const QString kObjetoCustoDaConta = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE\n"
    "  FROM NORVA_GER.OBJETO_CUSTO O\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    " WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1 AND X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL");

// The account may belong to the invoice's company or to a company that lists it as a branch in
// FILIAL. The POSSUI_FILHOS test keeps out accounts that have children, so a grouping account
// cannot be posted to.
const QString kEmpenhoFinanceiro = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE\n"
    "  FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO\n"
    " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
    "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");

const QString kNotaOrigemDevolucao = QStringLiteral(
    "SELECT /*PRG #1753*/ SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA\n"
    " WHERE NOTA_ENTRADA = :NOTA_COMPLEMENTO AND SERIE = :SERIE_COMPLEMENTO\n"
    "   AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CODIGO_CLIENTE");

// Both tables are locked in one fixed order, so two sessions running this block queue for
// NOTA_SAIDA instead of each holding the table the other needs. In Oracle an exclusive table lock
// still lets others query the tables; it holds back their inserts, updates and deletes.
const QString kTravaNumeracao = QStringLiteral(
    "BEGIN /*PRG #1753*/\n"
    "  LOCK TABLE NORVA_MAT.NOTA_SAIDA IN EXCLUSIVE MODE;\n"
    "  LOCK TABLE NORVA_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE;\n"
    "END;");

// The first arm finds the number under the invoice's supplier, the second under the supplier that
// shares an entity with the invoice's customer. UNION drops a record found both ways. The order
// matters: rule 22 reads the first row, which is the one with the earliest DATA_VALIDADE.
const QString kTimbrado = QStringLiteral(
    "SELECT ID_CONTROLE_TIMBRADO, DATA_VALIDADE FROM (\n"
    "  SELECT /*PRG #1753*/ CT.ID_CONTROLE_TIMBRADO, CT.DATA_VALIDADE FROM NORVA_FIS.CONTROLE_TIMBRADO CT\n"
    "   WHERE CT.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CT.NUMERO_TIMBRADO = :NUMERO_TIMBRADO\n"
    "  UNION\n"
    "  SELECT CT.ID_CONTROLE_TIMBRADO, CT.DATA_VALIDADE FROM NORVA_FIS.CONTROLE_TIMBRADO CT\n"
    "    JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CT.CODIGO_FORNECEDOR\n"
    "    JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "   WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CT.NUMERO_TIMBRADO = :NUMERO_TIMBRADO)\n"
    " ORDER BY DATA_VALIDADE");

// USER is the Oracle session's user, so the answer depends on who is connected. A category with
// UTILIZA_PERMISSAO_USUARIO at 0 or null is open to everyone; otherwise a row in
// CATEGORIA_ENTRADA_USUARIO is needed. An inactive category gives no row either.
const QString kPermissaoCategoria = QStringLiteral(
    "SELECT /*PRG #1753*/ C.POSSUI_RECEPCAO_FISICA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA AND C.ATIVA = 1\n"
    "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
    "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
    "                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA AND U.USUARIO = USER))");

// Several receptions may match one invoice; the order makes the lowest ID_RECEPCAO_PRODUTO the one
// that rule 25a compares with.
const QString kRecepcaoFisica = QStringLiteral(
    "SELECT /*PRG #1753*/ R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
    " WHERE R.NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND R.SERIE = :SERIE AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND R.TIPO_DOCUMENTO = 'N' AND E.CODIGO_ENTIDADE = :CODIGO_FORNECEDOR\n"
    " ORDER BY R.ID_RECEPCAO_PRODUTO");

// The category is read through the stored invoice, so this gives the category as last written, not
// one changed in the row being posted.
const QString kCategoriaGravada = QStringLiteral(
    "SELECT /*PRG #1753*/ C.INFORMAR_EQUIPAMENTO_ITEM FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");

const QString kCustoSemPatrimonio = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
    " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(O.ID_BEM, 0) = 0");

// What counts as fuel comes from the company's fleet parameters: the material's group and family
// must both match. A company without a PARAMETRO_EMPRESA row therefore counts 0. A line is counted
// when either the quantity or KM_ATUAL is null or 0.
const QString kCombustivelSemFrota = QStringLiteral(
    "SELECT /*PRG #1753*/ COUNT(*) QTDE FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
    "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = O.CODIGO_MATERIAL\n"
    "  JOIN NORVA_FRO.PARAMETRO_EMPRESA P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL\n"
    " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND (NVL(O.QUANTIDADE_COMBUSTIVEL, 0) = 0 OR NVL(O.KM_ATUAL, 0) = 0)");

// :DEVOLUCAO tells which column of the candidate is compared with the party: the supplier for 0,
// the customer otherwise. The COD_CLI_FOR returned follows the candidate's own category instead,
// ready for the next step of the walk. The order makes the lowest sequence win when several
// invoices share number, series and party.
const QString kBuscaNFOrigem = QStringLiteral(
    "SELECT /*PRG #1753*/ N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_ENTRADA, NVL(C.DEVOLUCAO, 0) DEVOLUCAO,\n"
    "       DECODE(NVL(C.DEVOLUCAO, 0), 0, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) COD_CLI_FOR,\n"
    "       N.NOTA_ENTRADA, N.SERIE, N.NOTA_COMPLEMENTO, N.SERIE_COMPLEMENTO\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND N.NOTA_ENTRADA = :NOTA_COMPLEMENTO\n"
    "   AND N.SERIE = :SERIE_COMPLEMENTO\n"
    "   AND DECODE(:DEVOLUCAO, 0, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :COD_CLI_FOR\n"
    " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA");

} // namespace

// The list is kept by hand: a statement added above is not part of it until it is named here too.
QStringList Todas()
{
    return {kMesmaNotaOutraEspecie, kCategoria,          kFornecedorAtivo,  kDocumentoPropriedade, kCnpjEmpresa,
            kOrgaoSefaz,            kOrdemEmitidaDepois, kRecepcaoNota,     kObjetoCustoDaConta,   kEmpenhoFinanceiro,
            kNotaOrigemDevolucao,   kTravaNumeracao,     kTimbrado,         kPermissaoCategoria,   kRecepcaoFisica,
            kCategoriaGravada,      kCustoSemPatrimonio, kCombustivelSemFrota, kBuscaNFOrigem};
}

// Gives the form's walk its statement. The form has a method of the same name, so the caller has
// to qualify this one with the namespace.
QString BuscaNFOrigem() { return kBuscaNFOrigem; }

} // namespace NotaEntradaAntesGravarSQL

namespace {

using namespace NotaEntradaAntesGravarSQL;

const QString kTituloAdvertencia = QStringLiteral(".:: Advertência ::.");

// One run of the rules over the row being posted.
class TAntesGravarNotaEntrada {
public:
    // The screen and its query are borrowed by reference, while the view of the detail window is
    // moved in. Its plain values are thus a snapshot taken before rule 1; its functions still act
    // on the live window when a rule calls them.
    TAntesGravarNotaEntrada(TF_Nota_Entrada_Novo& navegador, TVisaoDetalheNotaEntrada detalhe)
        : b_(navegador), n_(navegador.Q_Nota_Entrada), d_(std::move(detalhe))
    {
    }

    // A refusal leaves by exception, so the rules after it do not run and the user sees one
    // message at a time. The order is part of the behaviour: several rules read what an earlier
    // one stored in this object or wrote into the row, so check those links before moving a line.
    void Executa()
    {
        ImportadaPelaApi();           // 1
        ChaveRecusadaPelaSefaz();     // 2
        SerieProdutorRural();         // 3
        ParceiroInformado();          // 4
        MesmaNotaOutraEspecie();      // 5
        EntidadesInativas();          // 6
        ModeloInformado();            // 7
        // Has to come before rules 13, 14, 16, 19 and 20, which work on the category fields it
        // fills.
        CategoriaEFornecedor();       // 8
        DocumentosDaChave();          // 9
        ChaveDoModeloEletronico();    // 10
        ComplementoDeSiMesma();       // 11
        OrdensEmitidasDepois();       // 12
        // Writes ORIGEM on a new return, which rule 17 then reads to decide on the lock. Swapping
        // the two would let a new return be numbered without it.
        OrigemDaDevolucao();          // 13
        RecepcaoFisica();             // 14
        Contabilidade();              // 15
        OrigemDoComplementoDevolucao(); // 16
        // The lock must be held before rule 19 asks for the next number; taken later, two sessions
        // could be given the same one.
        TravaNumeracao();             // 17
        // May turn SITUACAO from 'F' into 'C'. Rule 26, which acts on a closing, then has nothing
        // to check.
        DocumentoEletronicoCancelado(); // 18
        NumeroDaPropriaEmissao();     // 19
        OrdensCompraAnimais();        // 20
        TotalNegativo();              // 21
        Timbrado();                   // 22
        ParcelaDoContrato();          // 23
        // Leaves possuiRecepcaoFisica_ for rule 25a; run after it, the reception date would not be
        // compared at all.
        PermissaoCategoria();         // 24
        DataDaRecepcao();             // 25a
        CidadesDoFrete();             // 25b
        FechamentoComEquipamento();   // 26
    }

private:
    TF_Nota_Entrada_Novo& b_;
    TQuery& n_;
    TVisaoDetalheNotaEntrada d_;
    // The category as rule 8 reads it (rules 13, 14 and 16 read the same row).
    bool temCategoria_ = false;
    // With no category row these stay 0, and temCategoria_ stays false: rules 13, 16 and 20 then
    // do nothing, and rule 19 does not pick the return numbering.
    double devolucao_ = 0, exigeOrdemAnimais_ = 0, imprimeDevolucao_ = 0, notaComplemento_ = 0, solicitaRecepcao_ = 0;
    QString atualizaEstoque_;
    double possuiRecepcaoFisica_ = 0; // rule 24, for rule 25
    QString documentoParceiro_, cnpjEmpresa_; // rule 9, for rule 10

    // ---- the row ----
    TField& Campo(const char* c) const { return n_.FieldByName(QLatin1String(c)); }
    Variant Valor(const char* c) const { return Campo(c).Value(); }
    double Num(const char* c) const { return NumeroCampo(n_, QLatin1String(c)); }
    QString Txt(const char* c) const { return TextoCampo(n_, QLatin1String(c)); }
    bool Nulo(const char* c) const { return Campo(c).IsNull(); }
    // A text made of spaces alone counts as empty as well, so typing blanks does not satisfy a
    // required field.
    bool Vazio(const char* c) const { return Nulo(c) || Txt(c).trimmed().isEmpty(); }
    // During BeforePost the dataset is still in its edit or insert state, which is what tells a
    // new invoice from a changed one here.
    bool Inserindo() const { return n_.State() == dsInsert; }
    // The invoice is being closed: 'F' now, and not 'F' when it was read.
    bool Fechando() const
    {
        // OldValue is the value the row was read with. 'A' changed to 'F' is a closing; 'F' saved
        // again as 'F' is not; a new row posted directly as 'F' is, because it has no old value.
        const Variant antes = Campo("SITUACAO").OldValue();
        return Txt("SITUACAO") == QLatin1String("F") && (antes.IsNullOrEmpty() || antes.ToString() != QLatin1String("F"));
    }
    bool SituacaoLidaFechada() const
    {
        // Looks at the value read and ignores the current one, so a closed invoice being reopened
        // ('F' to 'A') still answers true.
        const Variant antes = Campo("SITUACAO").OldValue();
        return !antes.IsNullOrEmpty() && antes.ToString() == QLatin1String("F");
    }

    // ---- messages: a dialog, or in the unattended import the text raised for its log ----
    [[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo = mtError, TWinControl* foco = nullptr) const
    {
        // Throwing the text keeps a dialog from blocking an import with nobody at the screen.
        // Otherwise the free function of the same name takes over, and the leading :: is what
        // keeps this from calling itself. The control to focus is handed on only while the window
        // is visible.
        if (ImportacaoAutomaticaMultiCTe) throw Exception(texto);
        ::Recusa(texto, tipo, d_.mostrando ? foco : nullptr);
    }
    [[noreturn]] void Advertencia(const QString& texto) const
    {
        // Same contract as Recusa, for the rules that use the warning box with its own title.
        // Abort raises the silent exception, so the box is the only thing the user sees.
        if (ImportacaoAutomaticaMultiCTe) throw Exception(texto);
        MessageBox(texto, kTituloAdvertencia, MB_OK | MB_ICONWARNING);
        Abort();
    }
    bool Pergunta(const QString& texto, TMsgDlgType tipo) const
    {
        // Nobody can answer in the unattended import, so a question counts as a refusal there and
        // its text becomes the error. On screen, any answer other than Yes returns false, closing
        // the dialog included.
        if (ImportacaoAutomaticaMultiCTe) throw Exception(texto);
        return MessageDlg(texto, tipo, mbYesNo) == mrYes;
    }

    void ImportadaPelaApi()
    {
        // FindField is used because the column is optional in the query: where it is absent the
        // rule passes, while FieldByName would raise. Any value in it, whatever it is, blocks the
        // save.
        if (n_.FindField(QStringLiteral("IMPORTACAO_VANTOREL_API")) && !Nulo("IMPORTACAO_VANTOREL_API"))
            Recusa(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
                                  "cadastro de Manutenção Nota Entrada! "));
    }

    void ChaveRecusadaPelaSefaz()
    {
        // The situation is what the detail window last kept from SEFAZ and is compared literally,
        // accents and capitals included. With an empty key there is nothing to refuse, so the
        // invoice goes on even if the situation is still set.
        const QString situacao = d_.ErroChaveAcessoSefaz.trimmed();
        const QString chave = Txt("CHAVE_ACESSO_NFE").trimmed();
        if ((situacao == QLatin1String("CANCELADA") || situacao == QStringLiteral("NÃO LOCALIZADA")) && !chave.isEmpty())
            Recusa(QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + chave +
                   QStringLiteral(" pois ela se encontra com a situação ") + situacao + QStringLiteral(", na SEFAZ! Por favor,verifique! "));
    }

    // A series that is not a number raises the conversion error, which the application's
    // handler reports.
    void SerieProdutorRural()
    {
        // An empty series is let through before StrToInt, which would raise on it.
        if (d_.vNFE_Produtor_Rural != 1 || Vazio("SERIE")) return;
        const int serie = StrToInt(Txt("SERIE").trimmed());
        // Both ends are allowed: 920 and 969 pass, 919 and 970 are refused.
        if (serie < 920 || serie > 969)
            Recusa(QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração "
                                  "nos Parametros Comerciais, aba Faturamento!"));
    }

    void ParceiroInformado()
    {
        // Imported invoices are exempt. For the others, the field tested is the one the window's
        // party edit is bound to, so the same rule covers supplier and customer, and the message
        // uses that edit's label.
        if (NotaEntradaImportada) return;
        const TField* f = n_.FindField(d_.campoParceiro);
        if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
            Recusa(QStringLiteral("Informe o ") + d_.legendaParceiro + QStringLiteral(" para prosseguir com o cadastro da Nota de Entrada"),
                   mtError, d_.focoParceiro);
    }

    // When a row carries both codes the supplier wins; rules 5 and 9 rely on this same choice.
    bool DoFornecedor() const { return Num("CODIGO_FORNECEDOR") != 0; }

    void MesmaNotaOutraEspecie()
    {
        const bool fornecedor = DoFornecedor();
        auto q = Consulta(kMesmaNotaOutraEspecie,
                          {{"CODIGO_EMPRESA", Valor("CODIGO_EMPRESA")},
                           {"DO_FORNECEDOR", Variant(fornecedor ? 1 : 0)},
                           {"PARCEIRO", Variant(fornecedor ? Num("CODIGO_FORNECEDOR") : Num("CODIGO_CLIENTE"))},
                           {"NOTA_ENTRADA", Variant(Num("NOTA_ENTRADA"))},
                           {"SERIE", Valor("SERIE")},
                           {"ESPECIE", Valor("ESPECIE")},
                           {"ORIGEM", Valor("ORIGEM")},
                           {"SEQUENCIAL_NOTA_ENTRADA", Variant(Num("SEQUENCIAL_NOTA_ENTRADA"))},
                           {"ID_PROPRIEDADE_RURAL", Num("ID_PROPRIEDADE_RURAL") != 0 ? Valor("ID_PROPRIEDADE_RURAL") : Variant(Null)}});
        // A match does not forbid the save, it only asks. With "NFE" stored and "nfe" typed for
        // the same number, series, party and origin, QTDE is 1 and the question appears; No aborts
        // the post.
        if (NumeroCampo(*q, QStringLiteral("QTDE")) <= 0) return;
        if (!Pergunta(QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
                                     "minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?"),
                      mtConfirmation))
            Abort();
    }

    // A party without an entity has nothing to test.
    void EntidadesInativas()
    {
        // One row of the table per kind of party. `codigo` serves twice, as the column of the
        // invoice and as the key column of `tabela`; `nome` is the column of the query that must
        // be filled for the test to run.
        struct Parte {
            const char* codigo;
            const char* tabela;
            const char* nome;
            const char* mensagem;
        };
        static const Parte partes[] = {
            {"CODIGO_FORNECEDOR", "NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
             "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_CLIENTE", "NORVA_FIN.CLIENTE", "RAZAO_SOCIAL_CLIENTE",
             "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
            {"SEQUENCIAL_TRANSPORTADORA", "NORVA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
             "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_FUNCIONARIO", "NORVA_RH.FUNCIONARIO", "NOME",
             "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}};
        for (const Parte& p : partes) {
            // A party is looked up only when its code is not 0 and the query brought a name for
            // it, which avoids lookups for parties the invoice does not use.
            if (Num(p.codigo) == 0 || !n_.FindField(QLatin1String(p.nome)) || Vazio(p.nome)) continue;
            const Variant entidade = BuscaValor(QLatin1String(p.tabela), QStringLiteral("ID_ENTIDADE"), QLatin1String(p.codigo), QString(),
                                                Valor(p.codigo));
            if (entidade.IsNullOrEmpty()) continue;
            // The table is walked in order, so with an inactive supplier and an inactive carrier
            // the supplier's message is the one shown. The messages hold accents in UTF-8, hence
            // fromUtf8 instead of the Latin-1 conversion used for column names.
            if (EntidadeAtiva(entidade.ToDouble()) == 0) Recusa(QString::fromUtf8(p.mensagem));
        }
    }

    void ModeloInformado()
    {
        // Reopening an invoice that was saved without a model must stay possible, so it is not
        // asked for then.
        if (d_.reabrindo || !Vazio("CODIGO_MODELO_DOCUMENTO")) return;
        // The page is brought forward first: the model's control could not take the focus while
        // its tab is hidden.
        if (d_.paginas && d_.abaItens) d_.paginas->ActivePage(d_.abaItens);
        Recusa(QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), mtError, d_.focoModelo);
    }

    void CategoriaEFornecedor()
    {
        // The single read of the category for the whole run. Without a row the method ends here,
        // so the supplier is not tested either.
        auto c = Consulta(kCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
        if (c->IsEmpty()) return;
        temCategoria_ = true;
        devolucao_ = NumeroCampo(*c, QStringLiteral("DEVOLUCAO"));
        exigeOrdemAnimais_ = NumeroCampo(*c, QStringLiteral("EXIGE_ORDEM_COMPRA_ANIMAIS"));
        imprimeDevolucao_ = NumeroCampo(*c, QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"));
        notaComplemento_ = NumeroCampo(*c, QStringLiteral("NOTA_COMPLEMENTO"));
        solicitaRecepcao_ = NumeroCampo(*c, QStringLiteral("SOLICITA_NUMERO_RECEPCAO"));
        atualizaEstoque_ = TextoCampo(*c, QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA"));
        // a.
        if (devolucao_ != 1) {
            // A return is made out to a customer, so the supplier is required only for the other
            // categories.
            auto f = Consulta(kFornecedorAtivo, {{"CODIGO_FORNECEDOR", Variant(Num("CODIGO_FORNECEDOR"))}});
            if (f->IsEmpty()) Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError, d_.focoParceiro);
            const QString difal = TextoCampo(*f, QStringLiteral("FORMA_CALCULO_DIFAL"));
            // The supplier's calculation form replaces the one in the row on each save; an empty
            // one leaves the row as it is.
            if (!difal.isEmpty())
                if (TField* campo = n_.FindField(QStringLiteral("FORMA_CALCULO_DIFAL"))) campo->AsString(difal);
        }
        // b.
        if (!c->FieldByName(QStringLiteral("ATIVA")).IsNull() && NumeroCampo(*c, QStringLiteral("ATIVA")) == 0 && Inserindo())
            Recusa(QStringLiteral("Categoria informada não está ativa!"));
    }

    void DocumentosDaChave()
    {
        if (Num("ID_PROPRIEDADE_RURAL") != 0) {
            auto p = Consulta(kDocumentoPropriedade, {{"ID_PROPRIEDADE_RURAL", Valor("ID_PROPRIEDADE_RURAL")}});
            // The first candidate that still has digits wins: the property's own CNPJ, then the
            // PECUARISTA document, then the entity's. If all three are empty, documentoParceiro_
            // ends up empty.
            for (const char* c : {"CNPJ", "DOCUMENTO_PECUARISTA", "CPF_CNPJ"}) {
                documentoParceiro_ = ExtraiDigitos(TextoCampo(*p, QLatin1String(c)));
                if (!documentoParceiro_.isEmpty()) break;
            }
        } else {
            documentoParceiro_ = DoFornecedor() ? Txt("CGC_FORNECEDOR") : Txt("CGC_CLIENTE");
        }
        // The company comes from the search list, not from the row. With "<Todas>" selected it is
        // 0, and cnpjEmpresa_ stays empty when rule 10 passes it to the key check.
        const double empresa = b_.EmpresaSelecionada();
        if (empresa != 0) cnpjEmpresa_ = ExtraiDigitos(TextoCampo(*Consulta(kCnpjEmpresa, {{"CODIGO_EMPRESA", Variant(empresa)}}), QStringLiteral("CGC")));
    }

    void ChaveDoModeloEletronico()
    {
        // For a paper model the key makes no sense and is emptied, so a key typed before the model
        // was changed does not remain. The same happens when the detail window is absent or its
        // key field is disabled, because the test answers false then too.
        if (!b_.ModeloDocumentoEletronico()) {
            Campo("CHAVE_ACESSO_NFE").Clear();
            return;
        }
        // a.
        if (Vazio("CHAVE_ACESSO_NFE"))
            Recusa(QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"), mtWarning, d_.focoChave);
        // b.
        bool serieNumerica = false;
        // The converted number is what the key is checked against: "001" becomes 1, while "B" or
        // an empty series is refused.
        const int serie = Txt("SERIE").trimmed().toInt(&serieNumerica);
        if (!serieNumerica)
            Recusa(QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"), mtWarning, d_.focoSerie);
        // c.
        const QString uf = Txt("UF_CLIENTE_FORNECEDOR");
        // The SEFAZ code of the party's state is one of the values the key is checked against, so
        // a state that is not registered, or has no code, is refused here with a message about the
        // registration and not about the key.
        auto e = Consulta(kOrgaoSefaz, {{"UF", Variant(uf)}});
        if (e->IsEmpty())
            Recusa(QStringLiteral("Estado (") + uf +
                       QStringLiteral(") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o Cadastro!"),
                   mtWarning);
        const double orgao = NumeroCampo(*e, QStringLiteral("CODIGO_ORGAO_SEFAZ"));
        if (orgao == 0)
            Recusa(QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf +
                       QStringLiteral(", Esse Código deve ser informado no Cadastro de estado!"),
                   mtWarning);
        // d. A key that cannot be read as digits is a divergence like any other.
        QString divergencia;
        // Only the conversion error is caught and becomes an ordinary divergence; any other
        // exception leaves the rule and stops the post.
        try {
            const TDateTime emissao = Nulo("DATA_EMISSAO") ? TDateTime(0) : Campo("DATA_EMISSAO").AsDateTime();
            divergencia = ValidaChaveAcesso(Txt("CHAVE_ACESSO_NFE").trimmed(), int(orgao), documentoParceiro_, emissao,
                                            Txt("CODIGO_MODELO_DOCUMENTO").trimmed().toInt(), serie, int(Num("NOTA_ENTRADA")), cnpjEmpresa_);
        } catch (const EConvertError&) {
            divergencia = QStringLiteral("Chave de Acesso Inválida!") + kQuebra;
        }
        if (divergencia.isEmpty()) return;
        // This leniency covers step d alone: a missing key, a series with letters or a state
        // without code is refused even when the window is hidden. The unattended import writes to
        // the log, since a dialog would stop it; otherwise a warning is shown and the save goes
        // on.
        if (ImportacaoAutomaticaMultiCTe || !d_.mostrando) {
            // Unseen, the divergence is told and the invoice is saved as it came.
            if (ImportacaoAutomaticaMultiCTe) qWarning().noquote() << "purchase invoice key:" << divergencia;
            else MessageDlg(divergencia, mtWarning, mbOK);
            return;
        }
        Recusa(divergencia, mtWarning, d_.focoChave);
    }

    void ComplementoDeSiMesma()
    {
        // Both number and series must coincide. Invoice 1500/1 completing 1500/1 is refused;
        // 1500/1 completing 1500/2 passes.
        if (Num("NOTA_COMPLEMENTO") != Num("NOTA_ENTRADA") || Txt("SERIE") != Txt("SERIE_COMPLEMENTO")) return;
        Advertencia(QStringLiteral("O N° da NF(") + Txt("NOTA_ENTRADA") + QLatin1Char('/') + Txt("SERIE") + QLatin1Char(')') +
                    QStringLiteral(" não pode ser igual ao N° da NF Complementar(") + Txt("NOTA_COMPLEMENTO") + QLatin1Char('/') +
                    Txt("SERIE_COMPLEMENTO") + QLatin1Char(')'));
    }

    void OrdensEmitidasDepois()
    {
        // Two conditions: the function exists only if there is a detail window, and its answer
        // then says whether this check is wanted.
        if (!d_.validar_emissao_compra || !d_.validar_emissao_compra()) return;
        auto q = Consulta(kOrdemEmitidaDepois,
                          {{"SEQUENCIAL_NOTA_ENTRADA", Valor("SEQUENCIAL_NOTA_ENTRADA")}, {"DATA_EMISSAO", Valor("DATA_EMISSAO")}});
        if (NumeroCampo(*q, QStringLiteral("QTDE")) > 0)
            Recusa(QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"));
    }

    void OrigemDaDevolucao()
    {
        // A new return gets 'D' when its category prints the return invoice and 'M' otherwise,
        // whatever the row held before. A changed row keeps its origin.
        if (Inserindo() && temCategoria_ && devolucao_ == 1)
            Campo("ORIGEM").AsString(imprimeDevolucao_ == 1 ? QStringLiteral("D") : QStringLiteral("M"));
    }

    void RecepcaoFisica()
    {
        const bool solicita = solicitaRecepcao_ == 1;
        // The reception tables are consulted only in the 'EN' flow and not for returns. The last
        // test of the method, on ID_RECEPCAO_PRODUTO, stands outside this condition and applies in
        // any flow.
        const bool fluxoEntrada = !b_.vFluxoEntrada.IsNullOrEmpty() && b_.vFluxoEntrada.ToString() == QLatin1String("EN");
        if (fluxoEntrada && devolucao_ != 1) {
            TRetornoNFOrigem ref;
            ref.codigo_empresa = Num("CODIGO_EMPRESA");
            ref.sequencial_nota_entrada = Num("SEQUENCIAL_NOTA_ENTRADA");
            ref.Nota_Entrada = Num("NOTA_ENTRADA");
            ref.Serie = Txt("SERIE");
            ref.Nota_Complemento = Num("NOTA_COMPLEMENTO");
            ref.Serie_Complemento = Txt("SERIE_COMPLEMENTO");
            ref.devolucao = int(devolucao_);
            ref.cod_cli_for = Num("CODIGO_FORNECEDOR");
            // Goods are received against the first invoice, not its complements, so the search
            // moves there. If 300 completes 200 and 200 completes 100, the reception is looked for
            // under 100.
            if (notaComplemento_ == 1) ref = b_.BuscaNFOrigem(ref);
            auto r = Consulta(kRecepcaoNota, {{"NOTA_ENTRADA", Variant(ref.Nota_Entrada)},
                                              {"SERIE", Variant(ref.Serie)},
                                              {"CODIGO_FORNECEDOR", Variant(ref.cod_cli_for)}});
            const bool existe = NumeroCampo(*r, QStringLiteral("QTDE")) > 0;
            if (atualizaEstoque_ == QLatin1String("S")) {
                if (existe && solicita && Nulo("ID_RECEPCAO_PRODUTO"))
                    Recusa(QStringLiteral("Não existe recepção para esta nota. É necessário recepcionar a mercadoria."));
            } else if (existe) {
                // A category that does not update stock cannot be used for goods that were
                // physically received, so one matching reception is enough to refuse.
                Recusa(QStringLiteral("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\r"
                                      "Não é possível gravar a nota."));
            }
        }
        // Here it is the link in the row that counts: a category that asks for a reception needs
        // ID_RECEPCAO_PRODUTO filled, even if no reception was searched for above.
        if (solicita && Nulo("ID_RECEPCAO_PRODUTO"))
            Recusa(QStringLiteral("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\r"
                                  "Informe uma Recepção!"));
    }

    void Contabilidade()
    {
        if (d_.plano_contas_unificado != 1 || !d_.verifica_conta_contabil) return;
        // The call refills the detail window's own account query and returns a pointer to it. It
        // is borrowed: do not free it, and read it before the function is called again.
        TDataSet* conta = d_.verifica_conta_contabil(Valor("CODIGO_EMPENHO"));
        if (!conta || !conta->Active() || conta->IsEmpty()) {
            // No account for the commitment: only the commitment check has something to say.
            EmpenhoFinanceiro();
            return;
        }
        // a.
        if (NumeroCampo(*conta, QStringLiteral("POSSUI_OBJETO_CUSTO")) >= 1) {
            // An account that requires a cost object also limits which ones it takes; an empty
            // object code finds no link and is refused as well.
            auto o = Consulta(kObjetoCustoDaConta, {{"CODIGO_OBJETO_CUSTO", Variant(Num("CODIGO_OBJETO_CUSTO"))},
                                                    {"CODIGO_CONTA_CONTABIL", conta->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()}});
            if (NumeroCampo(*o, QStringLiteral("QTDE")) == 0)
                Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        }
        // b.
        if (NumeroCampo(*conta, QStringLiteral("POSSUI_CENTRO_CUSTO")) == 0 && !Nulo("CODIGO_OBJETO_CUSTO")) Campo("CODIGO_OBJETO_CUSTO").Clear();
        // Placed after the two cost-object steps, so that when both the cost object and the
        // commitment are wrong, the cost object's message comes first.
        EmpenhoFinanceiro();
    }

    // 15c.
    void EmpenhoFinanceiro()
    {
        // A row without a commitment is not checked.
        if (Num("CODIGO_EMPENHO") != 0) {
            auto e = Consulta(kEmpenhoFinanceiro, {{"CODIGO_EMPENHO", Valor("CODIGO_EMPENHO")}, {"CODIGO_EMPRESA", Valor("CODIGO_EMPRESA")}});
            if (NumeroCampo(*e, QStringLiteral("QTDE")) == 0)
                Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                      "configurá-la no cadastro de Plano de Contas! "));
        }
    }

    void OrigemDoComplementoDevolucao()
    {
        if (!temCategoria_ || notaComplemento_ != 1 || devolucao_ != 1) return;
        auto o = Consulta(kNotaOrigemDevolucao, {{"NOTA_COMPLEMENTO", Variant(Num("NOTA_COMPLEMENTO"))},
                                                 {"SERIE_COMPLEMENTO", Valor("SERIE_COMPLEMENTO")},
                                                 {"CODIGO_CLIENTE", Variant(Num("CODIGO_CLIENTE"))}});
        // The missing origin is tolerated while the invoice is open, so it can be saved before its
        // origin is entered. The post that closes it is where the origin becomes mandatory.
        if (!o->IsEmpty() || !Fechando()) return;
        Advertencia(QStringLiteral("A categoria Informada (") + Txt("NOME_CATEGORIA") + QStringLiteral(") é do tipo \"Nota de Complemento\" e "
                                                                                                      "necessita da NF de Origem. \r") +
                    QStringLiteral("A NF informada (") + Txt("NOTA_COMPLEMENTO") + QLatin1Char('-') + Txt("SERIE_COMPLEMENTO") +
                    QStringLiteral(") não existe."));
    }

    // The lock lasts until the detail window's save transaction ends, across the
    // numbering of the invoice the company issues itself.
    void TravaNumeracao()
    {
        // An exclusive lock stops every other writer of invoices, so it is limited to the one case
        // that needs it: a new invoice issued by the company itself ('D'), with NF-e in use, in
        // production. The call below needs its :: because this class has an Executa of its own.
        if (b_.utiliza_nfe != 1 || b_.tipo_ambiente != 1 || Txt("ORIGEM") != QLatin1String("D") || !Inserindo()) return;
        ::Executa(kTravaNumeracao);
    }

    void DocumentoEletronicoCancelado()
    {
        if (!d_.retornaSituacaoNfe) return;
        // The electronic document decides: if it is cancelled, the invoice is saved as cancelled
        // too, whatever situation was chosen on screen.
        if (d_.retornaSituacaoNfe(Valor("SEQUENCIAL_NOTA_ENTRADA")) == QLatin1String("C") && Txt("SITUACAO") != QLatin1String("C"))
            Campo("SITUACAO").AsString(QStringLiteral("C"));
    }

    // A changed row keeps its number, and so does a return the detail window numbered
    // with the company's own numbering: its save has just confirmed that number unique in
    // the company's series, which a second numbering would undo.
    void NumeroDaPropriaEmissao()
    {
        if (!Inserindo() || Num("IMPRIME_NOTA") != 1 || !d_.NumeroNFe || d_.numeradaPelaEmpresa) return;
        // The return is tested first, so a return by a rural producer takes its number from 'DS'
        // and not from 'NEP'; an invoice that is neither uses 'NE'.
        const QString tipo = temCategoria_ && devolucao_ == 1 ? QStringLiteral("DS")
                             : d_.vNFE_Produtor_Rural == 1    ? QStringLiteral("NEP")
                                                              : QStringLiteral("NE");
        Campo("NOTA_ENTRADA").Value(d_.NumeroNFe(Valor("CODIGO_EMPRESA"), tipo));
    }

    void OrdensCompraAnimais()
    {
        // The category must demand the orders and the window must have its validation switched on;
        // without a detail window the function is empty and the rule passes.
        if (exigeOrdemAnimais_ != 1 || !d_.valida_ordem_compra_animais || !d_.SemOrdensCompraAnimais) return;
        if (d_.SemOrdensCompraAnimais())
            Recusa(QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"));
    }

    void TotalNegativo()
    {
        if (Num("VALOR_TOTAL") < 0)
            Recusa(QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
                                  "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"),
                   mtWarning);
    }

    void Timbrado()
    {
        // Only for this configured country, and only when the query has the column and the user
        // filled it in; an invoice without the number goes on.
        if (NumeroCampo(b_.Q_ConfigNorva, QStringLiteral("CODIGO_PAIS_EMPRESA")) != 5860 || !n_.FindField(QStringLiteral("NUMERO_TIMBRADO")) ||
            Nulo("NUMERO_TIMBRADO"))
            return;
        auto t = Consulta(kTimbrado, {{"CODIGO_FORNECEDOR", Variant(Num("CODIGO_FORNECEDOR"))},
                                      {"CODIGO_CLIENTE", Variant(Num("CODIGO_CLIENTE"))},
                                      {"NUMERO_TIMBRADO", Valor("NUMERO_TIMBRADO")}});
        if (t->IsEmpty()) Recusa(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"));
        // The control record's id and validity are copied from the first row found, the earliest
        // to expire, replacing whatever the row held. The validity date is not compared with the
        // invoice's dates here.
        Campo("ID_CONTROLE_TIMBRADO").Value(t->FieldByName(QStringLiteral("ID_CONTROLE_TIMBRADO")).Value());
        Campo("DATA_VALIDADE").Value(t->FieldByName(QStringLiteral("DATA_VALIDADE")).Value());
    }

    void ParcelaDoContrato()
    {
        // Without a contract, or with either date missing, there is nothing to compare.
        if (d_.contrato_despesa != 1 || Num("ID_CONTRATO") == 0 || Nulo("VENCIMENTO_PARCELA") || Nulo("DATA_ENTRADA")) return;
        // Equal dates pass: a parcel due on 10 May accepts an entry on 10 May and refuses one on
        // 11 May.
        if (Campo("VENCIMENTO_PARCELA").AsDateTime() < Campo("DATA_ENTRADA").AsDateTime())
            Recusa(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"));
    }

    void PermissaoCategoria()
    {
        auto c = Consulta(kPermissaoCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
        if (c->IsEmpty()) Recusa(QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"));
        possuiRecepcaoFisica_ = NumeroCampo(*c, QStringLiteral("POSSUI_RECEPCAO_FISICA"));
    }

    // 25a.
    void DataDaRecepcao()
    {
        if (d_.reabrindo || possuiRecepcaoFisica_ != 1) return;
        auto r = Consulta(kRecepcaoFisica, {{"NOTA_ENTRADA", Variant(Num("NOTA_ENTRADA"))},
                                            {"SERIE", Valor("SERIE")},
                                            {"CODIGO_EMPRESA", Valor("CODIGO_EMPRESA")},
                                            {"CODIGO_FORNECEDOR", Variant(Num("CODIGO_FORNECEDOR"))}});
        if (r->IsEmpty()) return;
        const TDateTime recepcao = r->FieldByName(QStringLiteral("DATA_RECEPCAO")).AsDateTime();
        // The comparison includes any time of day. An empty entry date counts as different and
        // leads to the question below.
        if (!Nulo("DATA_ENTRADA") && Campo("DATA_ENTRADA").AsDateTime() == recepcao) return;
        const QString id = TextoCampo(*r, QStringLiteral("ID_RECEPCAO_PRODUTO"));
        const QString data = r->FieldByName(QStringLiteral("DATA_RECEPCAO")).AsString();
        // Tested before the offer to correct the entry date, because copying the reception's date
        // would not help: the goods would still have arrived before the invoice was issued.
        if (!Nulo("DATA_EMISSAO") && Campo("DATA_EMISSAO").AsDateTime() > recepcao)
            Recusa(QStringLiteral("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data "
                                  "da Recepção Física das mercadorias! Recepção Física no. ") +
                       id + QStringLiteral(" feita na data: ") + data + QStringLiteral("! Verifique!"),
                   mtWarning);
        // With emission on 3 March, reception on 5 March and entry on 7 March, Yes moves the entry
        // to 5 March and the save goes on; No aborts. With emission on 6 March the refusal above
        // has already ended the post.
        if (!Pergunta(QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! Recepção "
                                     "Física no. ") +
                          id + QStringLiteral(" feita na data: ") + data + QStringLiteral("! Deseja atualizar a Data Entrada da Nota? (S/N)"),
                      mtInformation))
            Abort();
        Campo("DATA_ENTRADA").AsDateTime(recepcao);
    }

    // 25b.
    void CidadesDoFrete()
    {
        if (d_.reabrindo) return;
        const QString modelo = Txt("CODIGO_MODELO_DOCUMENTO").trimmed();
        // The model is compared as trimmed text, so a code must be written exactly like this to be
        // caught.
        if (modelo != QLatin1String("57") && modelo != QLatin1String("63") && modelo != QLatin1String("67")) return;
        // An invoice that was already closed when read is spared, so older freight invoices
        // without the two cities can still be saved. A new one is checked in any situation.
        if (!Inserindo() && SituacaoLidaFechada()) return;
        if (Nulo("ORIGEM_FRETE"))
            Recusa(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, "
                                  "verifique!"));
        if (Nulo("DESTINO_FRETE"))
            Recusa(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, "
                                  "verifique!"));
    }

    void FechamentoComEquipamento()
    {
        // The checks below read the stored item distribution, so they make sense at the moment of
        // closing, when the items have been entered; ordinary saves in between are left alone.
        if (!Fechando()) return;
        auto c = Consulta(kCategoriaGravada, {{"SEQUENCIAL_NOTA_ENTRADA", Valor("SEQUENCIAL_NOTA_ENTRADA")}});
        if (NumeroCampo(*c, QStringLiteral("INFORMAR_EQUIPAMENTO_ITEM")) != 1) return;
        if (NumeroCampo(*Consulta(kCustoSemPatrimonio, {{"SEQUENCIAL_NOTA_ENTRADA", Valor("SEQUENCIAL_NOTA_ENTRADA")}}), QStringLiteral("QTDE")) > 0)
            Recusa(QStringLiteral("Atenção! Na Distribuição Financeira, o Patrimônio não foi informado!\r\nPor favor, verifique!"));
        // Asked after the asset check, so a line lacking both the asset and the fuel data is
        // reported for the asset first.
        if (NumeroCampo(*Consulta(kCombustivelSemFrota, {{"SEQUENCIAL_NOTA_ENTRADA", Valor("SEQUENCIAL_NOTA_ENTRADA")},
                                                         {"CODIGO_EMPRESA", Valor("CODIGO_EMPRESA")}}),
                        QStringLiteral("QTDE")) > 0)
            Recusa(QStringLiteral("Atenção! Na Distribuição Financeira, Favor informar em Frotas - Quantidade e KM Atual !\r\nPor favor, verifique!"));
    }
};

} // namespace

// Collects in one place what the rules need from the detail window, so they do not touch the
// window directly. The control pointers and the captured `d` are borrowed; the view must not
// outlive the window and is meant for a single post.
TVisaoDetalheNotaEntrada TVisaoDetalheNotaEntrada::Le(TF_Nota_Entrada_Detalhe_Novo* d)
{
    TVisaoDetalheNotaEntrada v;
    // Without a window the functions stay empty, and rules 12, 15, 18, 19 and 20, which test them
    // before calling, do nothing.
    if (!d) return v;
    v.mostrando = d->Widget() && d->Widget()->isVisible();
    // Reopening is recognised by the button's caption. Changing that text, the & included, would
    // silently end the exemptions of rules 7, 25a and 25b.
    v.reabrindo = d->b_conferir_nota && d->b_conferir_nota->Caption() == QLatin1String("&Reabrir Nota");
    v.ErroChaveAcessoSefaz = d->ErroChaveAcessoSefaz;
    v.vNFE_Produtor_Rural = d->vNFE_Produtor_Rural;
    v.plano_contas_unificado = d->plano_contas_unificado;
    v.contrato_despesa = d->contrato_despesa;
    v.valida_ordem_compra_animais = d->valida_ordem_compra_animais;
    // An edit that is missing or not bound to a column leaves the view's default field in place.
    if (d->DBEdit1 && !d->DBEdit1->DataField().isEmpty()) v.campoParceiro = d->DBEdit1->DataField();
    if (d->Label1) v.legendaParceiro = d->Label1->Caption();
    v.chaveHabilitada = d->DBEdit_ChaveAcessoNFe && d->DBEdit_ChaveAcessoNFe->Enabled();
    v.focoParceiro = d->DBEdit1;
    v.focoSerie = d->DBEdit3;
    v.focoModelo = d->DBEdtModeloDocumento;
    v.focoChave = d->DBEdit_ChaveAcessoNFe;
    v.paginas = d->PageControl1;
    v.abaItens = d->TabSheetItens;
    v.validar_emissao_compra = [d] { return d->validar_emissao_compra(); };
    // The account rule works on the window's record: only once the window edits this row.
    if (d->MainTable)
        v.verifica_conta_contabil = [d](const Variant& empenho) -> TDataSet* {
            // The lookup is a side effect on the window's query, so the query is returned by
            // address and not as a copy.
            d->verifica_conta_contabil(NumeroOuZero(empenho));
            return &d->Q_ContaContabil;
        };
    v.retornaSituacaoNfe = [d](const Variant& nota) { return d->retornaSituacaoNfe(NumeroOuZero(nota)); };
    v.numeradaPelaEmpresa = d->NumeradaPelaEmpresa();
    v.NumeroNFe = [d](const Variant& empresa, const QString& tipoNota) -> Variant {
        TQuery& q = d->Q_NumeroNFe;
        // The query is shared with the window and may still be open from an earlier numbering; it
        // is closed first so that it runs again with these parameters.
        q.Close();
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresa);
        q.ParamByName(QStringLiteral("TIPO_NOTA")).AsString(tipoNota);
        q.Open();
        return q.IsEmpty() ? Variant(Null) : q.FieldByName(QStringLiteral("NUMERO_NOTA")).Value();
    };
    // The window opens the invoice's animal orders when it shows it.
    v.SemOrdensCompraAnimais = [d] { return !d->qryOrdCompAnimais.Active() || d->qryOrdCompAnimais.IsEmpty(); };
    return v;
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet*)
{
    // A fresh object per post, so nothing read for one invoice can leak into the next. An
    // exception that leaves this event keeps the row from being posted.
    TAntesGravarNotaEntrada(*this, TVisaoDetalheNotaEntrada::Le(F_Nota_Entrada_Detalhe_Novo)).Executa();
}

bool TF_Nota_Entrada_Novo::ModeloDocumentoEletronico()
{
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // The key field's state is read from the live window and not from the view, because the method
    // is public on the screen and can be called outside a post.
    if (!d || !d->DBEdit_ChaveAcessoNFe || !d->DBEdit_ChaveAcessoNFe->Enabled()) return false;
    const TField& modelo = Q_Nota_Entrada.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"));
    // A row without a model is treated as not electronic, and the lookup is spared.
    if (modelo.IsNull()) return false;
    const Variant eletronico = BuscaValor(QStringLiteral("NORVA_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                                          QStringLiteral("ID_MODELO_DOCUMENTO_EFD"), QString(), modelo.Value());
    return NumeroOuZero(eletronico) == 1;
}

TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(TRetornoNFOrigem nota)
{
    // Two invoices that name each other as their complement would make the walk endless:
    // it stops at the first invoice it already passed.
    std::set<double> vistas{nota.sequencial_nota_entrada};
    // Starting from the given invoice means that it is returned unchanged when no origin is found.
    TRetornoNFOrigem atual = nota;
    for (;;) {
        Q_BuscaNFOrigem.Close();
        Q_BuscaNFOrigem.SQL.Text(NotaEntradaAntesGravarSQL::BuscaNFOrigem());
        // Each turn looks for the invoice that the current one names as its complement, within the
        // same company and for the same party, and then continues from the one found.
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(atual.codigo_empresa);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("NOTA_COMPLEMENTO")).AsFloat(atual.Nota_Complemento);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("SERIE_COMPLEMENTO")).AsString(atual.Serie_Complemento);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("DEVOLUCAO")).AsInteger(atual.devolucao);
        Q_BuscaNFOrigem.ParamByName(QStringLiteral("COD_CLI_FOR")).AsFloat(atual.cod_cli_for);
        Q_BuscaNFOrigem.Open();
        if (Q_BuscaNFOrigem.IsEmpty()) break;
        const double seq = NumeroCampo(Q_BuscaNFOrigem, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        // insert reports whether the sequence was new. If 10 names 20 and 20 names 10, the walk
        // goes from 10 to 20, meets 10 again and ends with 20 as the result.
        if (!vistas.insert(seq).second) break;
        TRetornoNFOrigem origem;
        origem.codigo_empresa = NumeroCampo(Q_BuscaNFOrigem, QStringLiteral("CODIGO_EMPRESA"));
        origem.sequencial_nota_entrada = seq;
        origem.cod_cli_for = NumeroCampo(Q_BuscaNFOrigem, QStringLiteral("COD_CLI_FOR"));
        // The origin's own category decides how the next turn compares the party, so the walk can
        // pass from a return to an ordinary invoice.
        origem.devolucao = int(NumeroCampo(Q_BuscaNFOrigem, QStringLiteral("DEVOLUCAO")));
        origem.Nota_Entrada = NumeroCampo(Q_BuscaNFOrigem, QStringLiteral("NOTA_ENTRADA"));
        origem.Serie = TextoCampo(Q_BuscaNFOrigem, QStringLiteral("SERIE"));
        origem.Nota_Complemento = NumeroCampo(Q_BuscaNFOrigem, QStringLiteral("NOTA_COMPLEMENTO"));
        origem.Serie_Complemento = TextoCampo(Q_BuscaNFOrigem, QStringLiteral("SERIE_COMPLEMENTO"));
        atual = origem;
    }
    Q_BuscaNFOrigem.Close();
    return atual;
}
