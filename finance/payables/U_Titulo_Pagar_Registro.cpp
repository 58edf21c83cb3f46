// The payable-title record on Q_TituloPagar: the defaults of a new title, the checks
// before posting (in their order), the steps after posting and after entering edit, the
// deletion rules and the browser's audit routine. They run whoever drives the query.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"

namespace {

// Fills, checks and audits the current row of Q_TituloPagar from the query's own events. An insert
// takes a key and writes defaults, which an open purchase invoice then overrides; posting mixes
// derived values with refusals in a fixed order, because later checks read what earlier steps
// wrote; entering edit reads approval and due date again from the database; deleting looks at
// origin and approval rows. The local helpers write straight into the row they are given, so those
// that set fields need it in insert or edit state. The posting and origin steps also use
// F_Titulo_Pagar_Detalhe, which must exist by then.
QString TextoSituacao(const QString& s)
{
    if (s == QLatin1String("N")) return QStringLiteral("Pendente");
    if (s == QLatin1String("V")) return QStringLiteral("Vistado");
    if (s == QLatin1String("A")) return QStringLiteral("Aprovado");
    if (s == QLatin1String("R")) return QStringLiteral("Não Aprovado");
    // An unknown or empty code gives an empty text, so the row shows no status instead of failing.
    return {};
}

// The second test also catches a value that is not null but turns into an empty text.
bool Vazio(const Variant& v) { return v.IsNullOrEmpty() || v.ToString().isEmpty(); }
// Null and empty count as 0, so the rules below cannot tell a missing amount or key from a zero
// one. They rely on this when they test for 0 to mean "not informed".
double Numero(const Variant& v) { return Vazio(v) ? 0 : v.ToDouble(); }

TField& CampoTituloRegistro(TQuery& t, const char* c) { return t.FieldByName(QLatin1String(c)); }

// The species' key from its code (an unknown species has no key: the conversion fails
// here, before the later checks) and the favoured party's description.
void PreencheEspecieEFavorecido(TQuery& t)
{
    const auto campo = [&t](const char* c) -> TField& { return CampoTituloRegistro(t, c); };
    // The key is looked up again from the typed code at each post, so the code decides and an
    // older key in the row is overwritten. ConfereEspecieDoUsuario reads this key later and
    // depends on this step having run.
    const Variant especie = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("sequencial_especie_titulo"),
                                       QStringLiteral("Codigo_especie"), QString(), campo("CODIGO_ESPECIE").Value());
    campo("SEQUENCIAL_ESPECIE_TITULO").AsFloat(especie.ToDouble());
    // Oracle treats start position 0 as 1, so this takes the first 40 characters. The function
    // receives only the title's key, not the values being edited in the row.
    campo("FAVORECIDO").AsString(Consulta(QStringLiteral("SELECT /*PRG #4043*/ SUBSTR(NORVA_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR),0,40) favorecido FROM DUAL"),
                                          {{"SEQUENCIAL_TITULO_PAGAR", campo("SEQUENCIAL_TITULO_PAGAR").Value()}})
                                     ->FieldByName(QStringLiteral("favorecido"))
                                     .AsString());
}

// An academic title's enrolment belongs to the title's company.
void ConfereMatriculaDaEmpresa(TQuery& t)
{
    // A document that is not a whole number fails its conversion.
    const int matricula = StrToInt(CampoTituloRegistro(t, "DOCUMENTO").AsString());
    const QString recusa = QStringLiteral("A matrícula informada não pertence a mesma empresa do título!");
    // The path runs from enrolment to series to course, and the course carries the company. An
    // enrolment of another company therefore gives no row, and is refused just like one that does
    // not exist or has no contracting person.
    auto m = Consulta(QStringLiteral("SELECT /*PRG #4043*/ M.id_pessoa_contratante Contratante\n"
                                     "  FROM NORVA_ACAD.matricula M, NORVA_ACAD.serie S, NORVA_ACAD.curso C\n"
                                     " WHERE M.Id_Serie = S.Id_Serie AND S.ID_CURSO = C.Id_Curso\n"
                                     "   AND C.Codigo_Empresa = :codigo_empresa AND M.id_matricula = :id_matricula"),
                      {{"codigo_empresa", CampoTituloRegistro(t, "CODIGO_EMPRESA").Value()}, {"id_matricula", Variant(double(matricula))}});
    if (m->IsEmpty() || m->FieldByName(QStringLiteral("Contratante")).IsNull()) Recusa(recusa, mtError);
}

// The due term of a title with cost allocation, within the local company's limit.
void ConfereVencimentoComRateio(TQuery& t)
{
    // TRUNC drops the time of day, so the difference is in whole days: issued on 1 March and due
    // on 31 March gives 30, whatever the hours. The limit is that of the local company, not of the
    // title's company.
    auto p = Consulta(QStringLiteral("SELECT /*PRG #4043*/ dias_vencimento_futuro_pagar,\n"
                                     "       TRUNC(:data_vencimento) - TRUNC(:data_emissao) dias\n"
                                     "  FROM NORVA_FIN.parametros WHERE codigo_empresa = :codigo_empresa_local"),
                      {{"data_vencimento", CampoTituloRegistro(t, "DATA_VENCIMENTO").Value()},
                       {"data_emissao", CampoTituloRegistro(t, "DATA_EMISSAO").Value()},
                       {"codigo_empresa_local", CampoTituloRegistro(t, "CODIGO_EMPRESA_LOCAL").Value()}});
    // A local company without a parameter row sets no limit.
    if (p->IsEmpty()) return;
    const double limite = Numero(p->FieldByName(QStringLiteral("dias_vencimento_futuro_pagar")).Value());
    // A missing date makes the difference null, which Numero turns into 0 days before the
    // comparison.
    if (VencimentoAlemDoLimite(limite, Numero(p->FieldByName(QStringLiteral("dias")).Value())))
        Recusa(QStringLiteral("Data vencimento maior que ") + FloatToStr(limite) + QStringLiteral(" dias!"), mtInformation);
}

// The supplier and its entity are active.
void ConfereFornecedorAtivo(TQuery& t)
{
    auto f = Consulta(QStringLiteral("SELECT /*PRG #4043*/ situacao, id_entidade FROM NORVA_MAT.fornecedor WHERE codigo_fornecedor = :codigo_fornecedor"),
                      {{"codigo_fornecedor", CampoTituloRegistro(t, "CODIGO_FORNECEDOR").Value()}});
    // A title without a supplier code, or with one not on file, finds no row and passes here; the
    // supplier's name was already required at the start of the posting checks.
    if (f->IsEmpty()) return;
    // Only "I" refuses; another status or none goes on to the entity check.
    if (f->FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("I"))
        Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), mtError);
    const Variant entidade = f->FieldByName(QStringLiteral("id_entidade")).Value();
    // A supplier not linked to an entity skips the second check, since there is no key to ask
    // about.
    if (!Vazio(entidade) && !EntidadeAtiva(entidade.ToDouble()))
        Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), mtError);
}

// A contract title without an exchange contract names a contract of its supplier.
void ConfereContratoDoFornecedor(TQuery& t)
{
    const auto campo = [&t](const char* c) -> TField& { return CampoTituloRegistro(t, c); };
    // The rule is for origin "T" alone. Either exchange field being filled is enough to exempt the
    // title, and a zero in them counts as not filled.
    if (campo("ORIGEM").AsString() != QLatin1String("T") || Numero(campo("CONTRATO_CAMBIO").Value()) != 0 ||
        Numero(campo("ID_CONTRATO_CAMBIO").Value()) != 0)
        return;
    if (Numero(campo("ID_CONTRATO").Value()) == 0) Recusa(QStringLiteral("É necessário informar o contrato !"), mtWarning);
    // A contract with no supplier of its own is accepted for any supplier, because nvl puts the
    // title's code in its place. With contract supplier 7 and title supplier 9 no row comes back;
    // with a null contract supplier the test becomes 9 = 9. A title without a supplier code
    // matches nothing, since null never equals null.
    auto c = Consulta(QStringLiteral("SELECT /*PRG #4043*/ id_contrato FROM NORVA_FIN.contrato C, NORVA_FIN.tipo_contrato T\n"
                                     " WHERE C.id_tipo_contrato = T.id_tipo_contrato AND T.tipo in ('FO', 'DP','CG')\n"
                                     "   AND C.id_contrato = :id_contrato AND nvl(C.codigo_fornecedor, :codigo_fornecedor) = :codigo_fornecedor"),
                      {{"id_contrato", campo("ID_CONTRATO").Value()}, {"codigo_fornecedor", campo("CODIGO_FORNECEDOR").Value()}});
    if (c->IsEmpty()) Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning);
}

// The rebate follows the title's occurrences.
void AtualizaAbatimentoDasOcorrencias(TQuery& t, TQuery& ocorrencias)
{
    // The query is closed first so that the new key takes effect and the sum is read afresh for
    // this title.
    ocorrencias.Close();
    ocorrencias.ParamByName(QStringLiteral("sequencial_titulo_pagar")).Value(CampoTituloRegistro(t, "SEQUENCIAL_TITULO_PAGAR").Value());
    ocorrencias.Open();
    // No amount from the occurrences counts as 0, so a rebate typed by hand, say 50, goes back to
    // 0 when the title has no occurrences.
    const double abatimento = Numero(ocorrencias.FieldByName(QStringLiteral("complemento")).Value());
    // Written only on a difference, so that an unchanged rebate is not touched while posting.
    if (Numero(CampoTituloRegistro(t, "ABATIMENTO").Value()) != abatimento) CampoTituloRegistro(t, "ABATIMENTO").AsFloat(abatimento);
}

// The title's company and local company are permitted to the user.
void ConfereEmpresasDoUsuario(TQuery& t, TQuery& validaEmpresa)
{
    // One query serves both questions: it is closed, given the company and opened again, and a row
    // means permitted. Its result after this step is that of the last company asked.
    const auto permitida = [&validaEmpresa](const Variant& empresa) {
        validaEmpresa.Close();
        validaEmpresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(empresa);
        validaEmpresa.Open();
        return !validaEmpresa.IsEmpty();
    };
    // The company is asked before the local company, so when neither is permitted the user hears
    // about the company.
    if (!permitida(CampoTituloRegistro(t, "CODIGO_EMPRESA").Value())) Recusa(QStringLiteral("Empresa não permitida para este usuário! "), mtError);
    if (!permitida(CampoTituloRegistro(t, "CODIGO_EMPRESA_LOCAL").Value()))
        Recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "), mtError);
}

// The title's species is one the user may use.
void ConfereEspecieDoUsuario(TQuery& t, TF_Titulo_Pagar_Detalhe& detalhe)
{
    // The user name is trimmed and put in upper case before comparing, so the table must hold
    // names in that form to match.
    auto eu = Consulta(QStringLiteral("SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO\n"
                                      "   AND EU.USUARIO = :USUARIO"),
                       {{"SEQUENCIAL_ESPECIE_TITULO", CampoTituloRegistro(t, "SEQUENCIAL_ESPECIE_TITULO").Value()},
                        {"USUARIO", Variant(UsuarioAtual().trimmed().toUpper())}});
    // The detail window's species box is handed over with the refusal, so this check needs that
    // window as well as the row.
    if (eu->IsEmpty())
        Recusa(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtError, detalhe.DBEdit15);
}

// The entity account between supplier and favoured party: the first one, none without a
// favoured party.
void AtualizaContaCorrenteEntidade(TQuery& t)
{
    const auto campo = [&t](const char* c) -> TField& { return CampoTituloRegistro(t, c); };
    // Zero, negative and missing codes all mean that there is no favoured party. The account is
    // cleared so that one chosen for an earlier party does not stay on the title.
    if (Numero(campo("CODIGO_FAVORECIDO").Value()) <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        return;
    }
    // Both supplier codes are turned into entities through two joins on the same table. The order
    // by key makes "the first one" the lowest key, so with accounts 12 and 30 the title gets 12
    // every time.
    auto cce = Consulta(QStringLiteral("SELECT /*PRG #4043*/ CCE.ID_CONTA_CORRENTE_ENTIDADE\n"
                                       "  FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, NORVA_MAT.FORNECEDOR F, NORVA_MAT.FORNECEDOR FAV\n"
                                       " WHERE CCE.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                                       "   AND CCE.ID_ENTIDADE_FAVORECIDO = FAV.ID_ENTIDADE AND FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO\n"
                                       " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE"),
                        {{"CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()},
                         {"CODIGO_FAVORECIDO", campo("CODIGO_FAVORECIDO").Value()}});
    // No account between the two is not an error; the field is just emptied.
    if (cce->IsEmpty()) campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    else campo("ID_CONTA_CORRENTE_ENTIDADE").Value(cce->Fields[0].Value());
}

// An approved title keeps its favoured party.
void ConfereFavorecidoDoAprovado(TQuery& t)
{
    TField& favorecido = CampoTituloRegistro(t, "CODIGO_FAVORECIDO");
    // OldValue is the value the row had before this edit, so an untouched favoured party costs no
    // query.
    if (!FavorecidoAlterado(Numero(favorecido.Value()), Numero(favorecido.OldValue()))) return;
    // The status is read from the table and not from the row, so an approval given by someone else
    // while this edit was open still counts.
    const Variant situacao = BuscaValor(QStringLiteral("NORVA_FIN.titulo_pagar"), QStringLiteral("situacao_aprovacao"),
                                        QStringLiteral("sequencial_titulo_pagar"), QString(),
                                        CampoTituloRegistro(t, "SEQUENCIAL_TITULO_PAGAR").Value());
    if (situacao.ToString() == QLatin1String("A"))
        Recusa(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!"),
               mtError);
}

} // namespace

// ---- the defaults of a new title ------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TDataSet*)
{
    // The order matters in this method: the general defaults come first, the invoice's values
    // replace some of them near the end, and the issue date is set last, so an invoice's title is
    // also dated today.
    TQuery& t = Q_TituloPagar;
    const auto campo = [&t](const char* c) -> TField& { return t.FieldByName(QLatin1String(c)); };
    // The key is taken at insert: a cancelled insert consumes a number.
    campo("SEQUENCIAL_TITULO_PAGAR").AsFloat(Consulta(QStringLiteral("SELECT /*PRG #4043*/ NORVA_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL"), {})
                                                 ->FieldByName(QStringLiteral("SEQUENCIAL"))
                                                 .AsFloat());
    // The company of the company choice, else the current one.
    const double empresaAtual = EmpresaAtual().ToDouble();
    // Without a choice the key value is empty, and Numero turns that into 0, which selects the
    // current company.
    const Variant escolhida = Combo_Empresa->KeyValue();
    // With company 3 chosen and 1 current, the title is of company 3, while its local company
    // below comes from the parameters of company 1.
    const double empresa = Numero(escolhida) != 0 ? Numero(escolhida) : empresaAtual;
    campo("CODIGO_EMPRESA").AsFloat(empresa);
    const auto razao = [](double codigo) {
        return BuscaValor(QStringLiteral("NORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                          QString(), Variant(codigo))
            .ToString();
    };
    campo("RAZAO_SOCIAL_EMPRESA").AsString(razao(empresa));
    // The local company of the current company (not of the title's).
    const Variant local = BuscaValor(QStringLiteral("NORVA_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                     QStringLiteral("CODIGO_EMPRESA"), QString(), Variant(empresaAtual));
    // When the parameter is missing or empty the current company is its own local company.
    const double codigoLocal = Vazio(local) ? empresaAtual : local.ToDouble();
    campo("CODIGO_EMPRESA_LOCAL").AsFloat(codigoLocal);
    campo("RAZAO_SOCIAL_LOCAL").AsString(razao(codigoLocal));
    // User, origin, kind of payment.
    campo("CODIGO_USUARIO").AsFloat(CodigoUsuarioAtual());
    // "D" is the origin of a title typed on its own; habilitarDataEmissao checks the issue date
    // window only for such origins. DefaultsNotaEntrada replaces it with "M".
    campo("ORIGEM").AsString(QStringLiteral("D"));
    campo("USUARIO_CRIACAO").AsString(UsuarioAtual());
    // The posting check puts in the same code when the field has been emptied meanwhile, so the
    // two places must agree.
    campo("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("00"));
    // Amounts.
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                          "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                          "VALOR_FECHAMENTO_CAMBIO"})
        campo(c).AsFloat(0);
    // The code and the sign below go together: AjustaTipoDesconto derives "P" from "%" at each
    // post, so a default changed here alone would be overwritten.
    campo("TIPO_DESCONTO").AsString(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO").AsString(QStringLiteral("%"));
    // Species: DUP, then TIT, then any other of the user's species.
    const QString usuario = UsuarioAtual().trimmed().toUpper();
    // Each branch gives its rows a rank, and only the first row of the ordered result is used. A
    // user allowed TIT and ABC gets TIT (rank 2 before 3); one allowed only XYZ and ABC gets ABC,
    // since equal ranks go by code.
    auto especie = Consulta(
        QStringLiteral("SELECT /*PRG #4043*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO FROM (\n"
                       "SELECT 1 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM NORVA_FIN.ESPECIE_TITULO E, NORVA_FIN.ESPECIE_TITULO_USUARIO EU\n"
                       " WHERE E.SEQUENCIAL_ESPECIE_TITULO = EU.ID_ESPECIE_TITULO AND EU.USUARIO = :USUARIO AND E.CODIGO_ESPECIE = 'DUP'\n"
                       "UNION\n"
                       "SELECT 2 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM NORVA_FIN.ESPECIE_TITULO E, NORVA_FIN.ESPECIE_TITULO_USUARIO EU\n"
                       " WHERE E.SEQUENCIAL_ESPECIE_TITULO = EU.ID_ESPECIE_TITULO AND EU.USUARIO = :USUARIO AND E.CODIGO_ESPECIE = 'TIT'\n"
                       "UNION\n"
                       "SELECT 3 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM NORVA_FIN.ESPECIE_TITULO E, NORVA_FIN.ESPECIE_TITULO_USUARIO EU\n"
                       " WHERE E.SEQUENCIAL_ESPECIE_TITULO = EU.ID_ESPECIE_TITULO AND EU.USUARIO = :USUARIO AND E.CODIGO_ESPECIE NOT IN ('DUP', 'TIT')\n"
                       ") ORDER BY ORDEM, CODIGO_ESPECIE"),
        {{"USUARIO", Variant(usuario)}});
    // A user without any species gets key 0 and empty texts, so the insert still opens; the
    // species is looked up and checked at posting.
    campo("SEQUENCIAL_ESPECIE_TITULO").AsFloat(especie->IsEmpty() ? 0 : especie->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).AsFloat());
    campo("CODIGO_ESPECIE").AsString(especie->IsEmpty() ? QString() : especie->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString());
    campo("DESCRICAO_ESPECIE_TITULO").AsString(especie->IsEmpty() ? QString() : especie->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // The company's currency index.
    auto indice = Consulta(QStringLiteral("SELECT /*PRG #4043*/ P.CODIGO_INDICE, I.DESCRICAO FROM NORVA_FIS.EMPRESA P, NORVA_FIN.INDICE I\n"
                                          " WHERE P.CODIGO_INDICE = I.CODIGO_INDICE AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                           {{"CODIGO_EMPRESA", Variant(empresa)}});
    // A company without an index leaves both fields as the insert made them.
    if (!indice->IsEmpty()) {
        campo("CODIGO_INDICE").AsFloat(indice->FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat());
        campo("DESCRICAO_INDICE").AsString(indice->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
    // These four amounts borrow the format of VALOR, so a format changed there carries over at the
    // next insert.
    const QString formato = campo("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) campo(c).DisplayFormat(formato);
    // A title of a purchase invoice takes the invoice's data.
    if (F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->MainTable) DefaultsNotaEntrada();
    // Issued today.
    campo("DATA_EMISSAO").AsDateTime(Now().DatePart());
}

void TF_Titulo_Pagar::DefaultsNotaEntrada()
{
    // Runs from the insert event once the general defaults are in, and only when the invoice
    // window and its table exist; it reads the invoice's current row without testing for them
    // again.
    TQuery& t = Q_TituloPagar;
    TQuery& nota = *F_Nota_Entrada_Detalhe_Novo->MainTable;
    const auto campo = [&t](const char* c) -> TField& { return t.FieldByName(QLatin1String(c)); };
    const auto daNota = [&nota](const char* c) { return nota.FieldByName(QLatin1String(c)).Value(); };
    campo("SEQUENCIAL_NOTA_ENTRADA").Value(daNota("SEQUENCIAL_NOTA_ENTRADA"));
    campo("CODIGO_EMPRESA").Value(daNota("CODIGO_EMPRESA"));
    // An invoice without a supplier code is taken as a client's, so only one of the two codes is
    // filled from it.
    if (Vazio(daNota("CODIGO_FORNECEDOR"))) campo("CODIGO_CLIENTE").Value(daNota("CODIGO_CLIENTE"));
    else campo("CODIGO_FORNECEDOR").Value(daNota("CODIGO_FORNECEDOR"));
    // From here on the title counts as an invoice's: BeforeDelete refuses to delete origin "M"
    // unless v_origem is "O", which the invoice's own deletion step sets.
    campo("ORIGEM").AsString(QStringLiteral("M"));
    // The whole invoice total is proposed as the amount, also when the invoice will have several
    // due dates.
    campo("VALOR").Value(daNota("VALOR_TOTAL"));
    campo("NUMERO_TITULO").AsString(nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString());
    campo("NUMERO_TITULO_BANCO").AsString(nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString());
    // The invoice's category, else the company's default species, else its species code.
    const QStringList colunas = {QStringLiteral("SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO")};
    // The inner join returns a row only if the category names an existing species, so an invoice
    // without a category and a category without a species both fall through to the company's
    // default.
    auto especie = Consulta(colunas[0] + QStringLiteral("\n  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C, NORVA_FIN.ESPECIE_TITULO E\n"
                                                        " WHERE C.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                                        "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
                            {{"SEQUENCIAL_CATEGORIA_ENTRADA", daNota("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    // Replacing the result is enough: the test after it does not care which of the two queries
    // found the species.
    if (especie->IsEmpty())
        especie = Consulta(colunas[0] + QStringLiteral("\n  FROM NORVA_MAT.PARAMETRO_MATERIAIS M, NORVA_FIN.ESPECIE_TITULO E\n"
                                                       " WHERE M.SEQUENCIAL_ESPECIE_DEFAULT = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                                       "   AND M.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                           {{"CODIGO_EMPRESA", daNota("CODIGO_EMPRESA")}});
    if (!especie->IsEmpty()) {
        campo("SEQUENCIAL_ESPECIE_TITULO").Value(especie->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        campo("CODIGO_ESPECIE").Value(especie->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
        campo("DESCRICAO_ESPECIE_TITULO").Value(especie->FieldByName(QStringLiteral("DESCRICAO")).Value());
    } else {
        campo("SEQUENCIAL_ESPECIE_TITULO").Value(BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                             QStringLiteral("CODIGO_ESPECIE"), QString(), daNota("ESPECIE")));
    }
    // Looked up by the supplier code just copied, so it has to come after that step. BeforePost
    // refuses a title whose supplier name is null.
    campo("RAZAO_SOCIAL_FORNECEDOR").Value(BuscaValor(QStringLiteral("NORVA_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                                      QStringLiteral("Codigo_Fornecedor"), QString(), campo("CODIGO_FORNECEDOR").Value()));
}

// ---- checks before posting ------------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TDataSet*)
{
    // Fields set here still go out with this post, which is why derived values are written before
    // the record is stored. The cheap check of the supplier's name comes before the steps that
    // query the database.
    TQuery& t = Q_TituloPagar;
    const auto campo = [&t](const char* c) -> TField& { return CampoTituloRegistro(t, c); };
    // Taken once for the whole event and used without a test below, so the detail window has to
    // exist whenever this query posts, also when another screen drives it.
    TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
    // A title typed without a payment modality is stored with the default one.
    if (campo("MODALIDADE_PAGAMENTO").IsNull()) campo("MODALIDADE_PAGAMENTO").AsString(QStringLiteral("00"));
    // The supplier's name is found only for an existing, active supplier.
    if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull()) Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError);
    // Must stay ahead of ConfereEspecieDoUsuario, which reads the species key written here.
    PreencheEspecieEFavorecido(t);
    if (campo("ORIGEM").AsString() == QLatin1String("C")) ConfereMatriculaDaEmpresa(t);
    // The due term is limited only for titles with at least one cost allocation; the number comes
    // from the detail window, not from the row.
    if (detalhe->QuantidadeRateios() > 0) ConfereVencimentoComRateio(t);
    ConfereFornecedorAtivo(t);
    ConfereContratoDoFornecedor(t);
    // Changes the row as well as reading it, so the rebate that is stored is the one from the
    // occurrences.
    AtualizaAbatimentoDasOcorrencias(t, Q_Ocorrencias);
    ConfereEmpresasDoUsuario(t, Q_ValidaEmpresa);
    // A discount needs its limit date.
    if (Numero(campo("DESCONTO").Value()) != 0 && campo("DATA_DESCONTO").IsNull())
        Recusa(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"),
               mtError, detalhe->DBDateEdit4);
    // The user's right is tested on the key found in this post, not on the one the row had when it
    // was opened.
    ConfereEspecieDoUsuario(t, *detalhe);
    AjustaTipoDesconto();
    // A typed title's issue date lies in its window.
    if (habilitarDataEmissao(t) && !ValidaDataEmissao(t)) Abort();
    AtualizaContaCorrenteEntidade(t);
    // Only an edit has a stored favoured party and approval to protect; a new title may take any
    // party.
    if (t.State() == dsEdit) ConfereFavorecidoDoAprovado(t);
}

void TF_Titulo_Pagar::AjustaTipoDesconto()
{
    // The sign shown on the screen decides and the stored code follows. "%" gives "P"; anything
    // else, an empty sign included, gives "V".
    Q_TituloPagar.FieldByName(QStringLiteral("TIPO_DESCONTO"))
        .AsString(Q_TituloPagar.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString() == QLatin1String("%") ? QStringLiteral("P")
                                                                                                                  : QStringLiteral("V"));
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso()
{
    // The parameter is found by its name, not by company, so one number of days holds for all
    // companies.
    const Variant v = BuscaValor(QStringLiteral("NORVA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"), QStringLiteral("NOME"),
                                 QString(), Variant(QStringLiteral("p$dias_emissao_titulo_avulso")));
    // A missing parameter gives 0, which switches the window off in habilitarDataEmissao. The
    // value is narrowed to 16 bits, so it has to stay at or below 32767.
    return Vazio(v) ? 0 : static_cast<int16_t>(v.ToInt());
}

bool TF_Titulo_Pagar::habilitarDataEmissao(TDataSet& DataSet)
{
    // Titles already stored are not held to the window, so an old one can still be edited and
    // posted. The cheap tests come first, and the parameter is read only when both hold.
    return DataSet.State() == dsInsert && DataSet.FieldByName(QStringLiteral("Origem")).AsString().startsWith(QLatin1Char('D')) &&
           DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissao(TQuery& titulo)
{
    // Both ends count. With 5 days and today 10 March the window runs from 5 to 10 March, six
    // dates in all; 4 March and 11 March are refused.
    const int dias = DiasEmissaoTituloAvulso();
    const TDateTime hoje = Now().DatePart();
    const TDateTime primeira = hoje - dias;
    // The time of day is dropped on both sides, so an issue date of today passes at whatever hour
    // it carries.
    const TDateTime emissao = titulo.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().DatePart();
    if (emissao >= primeira && emissao <= hoje) {
        // Once a date is accepted its box is locked and greyed, although the checks that follow
        // may still refuse the post.
        F_Titulo_Pagar_Detalhe->DBDateEdit1->Enabled(false);
        F_Titulo_Pagar_Detalhe->DBDateEdit1->Color(clBtnFace);
        return true;
    }
    // The message is shown here, and the false returned makes BeforePost call Abort, which stops
    // the post without a second message.
    MessageBox(QStringLiteral("Data de Emissão não permitida!") + QLatin1Char('\r') + QStringLiteral(" Informe uma data entre ") +
                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), primeira) + QStringLiteral(" e ") +
                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje),
               QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
    return false;
}

// ---- after posting and after entering edit -------------------------------------------------

void TF_Titulo_Pagar::AjustaOrigens()
{
    // Shared by the events after posting and after entering edit, so the choices offered always
    // follow the origin the row has at that point.
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    const QString origem = TextoCampo(Q_TituloPagar, QStringLiteral("Origem"));
    // Items are found by their stored letter and not by position, so reordering the group does not
    // disable the wrong one.
    const auto item = [d](const char* l) { return d->RG_Origem->Values().IndexOf(QLatin1String(l)); };
    // A title that already has origin "O" locks the whole group; for other titles only that one
    // choice is closed, so nobody can turn a title into one.
    if (origem == QLatin1String("O")) d->RG_Origem->Enabled(false);
    else d->RG_Origem->ItemEnabled(item("O"), false);
    d->RG_Origem->ItemEnabled(item("L"), false);
    // This choice follows the detail window's flag, so the flag has to be set before the title is
    // edited or posted.
    d->RG_Origem->ItemEnabled(item("A"), d->AdiantamentoFornecedorDetalhe);
    d->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TDataSet*)
{
    F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
    // With replication on, the company is locked as soon as a title has been stored with one. The
    // box and its search button are both closed, otherwise the company could still be changed
    // through the button.
    if (LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).ToString() == QLatin1String("1") &&
        !Q_TituloPagar.FieldByName(QStringLiteral("codigo_empresa")).IsNull()) {
        F_Titulo_Pagar_Detalhe->DBEdit20->ReadOnly(true);
        F_Titulo_Pagar_Detalhe->DBEdit20->Color(clBtnFace);
        F_Titulo_Pagar_Detalhe->b_Empresa->Enabled(false);
    }
    // Repeated after each post, since the origin just stored may differ from the one the choices
    // were last set for.
    AjustaOrigens();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TDataSet*)
{
    Q_TituloPagar.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayFormat(QStringLiteral("##,###,##0.00"));
    AjustaOrigens();
    // The row on screen may be older than the table, so approval and due date are read again at
    // the moment editing starts. The row is already in edit state here, which the assignments
    // below need.
    auto gravado = Consulta(QStringLiteral("SELECT /*PRG #4043*/ situacao_aprovacao, data_vencimento FROM NORVA_FIN.titulo_pagar\n"
                                           " WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar"),
                            {{"sequencial_titulo_pagar", Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    // A title no longer in the table keeps the values on screen.
    if (gravado->IsEmpty()) return;
    const QString situacao = gravado->FieldByName(QStringLiteral("situacao_aprovacao")).AsString();
    Q_TituloPagar.FieldByName(QStringLiteral("situacao_aprovacao")).AsString(situacao);
    // The readable status is derived from the code just read, so the two fields cannot disagree.
    Q_TituloPagar.FieldByName(QStringLiteral("situacao")).AsString(TextoSituacao(situacao));
    const Variant vencimento = gravado->FieldByName(QStringLiteral("data_vencimento")).Value();
    TField& campo = Q_TituloPagar.FieldByName(QStringLiteral("data_vencimento"));
    // The dates are compared as text and written only on a difference, so an unchanged due date is
    // not assigned again.
    if (campo.Value().ToString() != vencimento.ToString()) campo.Value(vencimento);
}

// ---- deleting -------------------------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(TDataSet*)
{
    const QString origem = TextoCampo(Q_TituloPagar, QStringLiteral("ORIGEM"));
    // Setting v_origem to "O" lifts this rule; the invoice's deletion step does so before it
    // deletes. Without it, a title of origin "M", "T", "A" or "O" is refused here, while one typed
    // with origin "D" goes on to the approval check.
    if (v_origem != QLatin1String("O") && QStringList({"M", "T", "A", "O"}).contains(origem))
        Recusa(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!"),
               mtInformation);
    // Where payment approval is not in use the approval rows are not consulted and the deletion
    // goes ahead.
    if (LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).ToString() != QLatin1String("1")) return;
    // One row always comes back because the query sums without grouping. A title with no approval
    // rows gives nulls, which Numero reads as 0, so it can be deleted.
    auto a = Consulta(QStringLiteral("SELECT /*PRG #4043*/ SUM(DECODE(tipo, 'A', 1, 0)) aprovado, SUM(DECODE(tipo, 'V', 1, 0)) vistado,\n"
                                     "       SUM(DECODE(tipo, 'R', 1, 0)) reprovado\n"
                                     "  FROM NORVA_FIN.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar"),
                      {{"sequencial_titulo_pagar", Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    // The order sets which message wins. Two rows "V" and one "R" give 0, 2 and 1, so the user is
    // told the title was already "vistado".
    static const std::pair<const char*, const char*> recusas[] = {
        {"aprovado", "Atenção! Não é permitido excluir um título já aprovado!"},
        {"vistado", "Atenção! Não é permitido excluir um título já vistado!"},
        {"reprovado", "Atenção! Não é permitido excluir um título reprovado!"}};
    for (const auto& [coluna, texto] : recusas)
        if (Numero(a->FieldByName(QLatin1String(coluna)).Value()) > 0) Recusa(QString::fromUtf8(texto), mtInformation);
}

// ---- audit ----------------------------------------------------------------------------------

void TF_Titulo_Pagar::Registra_Log_Norva(QString& log, const QString& Action, const QString& Form)
{
    const Variant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (Vazio(ativa) || ativa.ToString() != QLatin1String("0")) return;
    // A query of its own keeps the audit from disturbing the current row of Q_TituloPagar.
    TQuery q(kDataBase);
    // The inner block swallows errors of the insert inside the database, so a failed audit row
    // does not stop the user's action, and leaves no message either. USER is the database
    // session's user, which need not be the name UsuarioAtual gives.
    q.SQL.Assign(QStringList{QStringLiteral("begin"), QStringLiteral(" begin"),
                             QStringLiteral("  insert /*PRG #4043*/ into NORVA.LOG_NORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
                             QStringLiteral("    values (USER, sysdate, :form, :action, :log);"),
                             QStringLiteral(" EXCEPTION WHEN others THEN"), QStringLiteral("   null;"), QStringLiteral(" end;"),
                             QStringLiteral("end;")});
    q.ParamByName(QStringLiteral("form")).AsString(Form);
    q.ParamByName(QStringLiteral("action")).AsString(Action);
    q.ParamByName(QStringLiteral("log")).AsString(log);
    // Inside the caller's open work the row goes with that work; alone it commits by itself.
    TOwnTransaction tx(q.Database());
    q.ExecSQL();
    tx.Commit();
    // The caller's text is emptied once it has been handed over, so the same string can gather the
    // next entry. On the early return above it is left as it was.
    log.clear();
}
