inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabBradesco: TTabSheet
      object pnlFormaLancBradescoAntigo: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod356: TLabel
          Left = 8
          Top = 9
          Caption = 'Modalidade'
        end
        object DBComboBox1: TDBComboBox
          Left = 130
          Top = 6
          Width = 360
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'Crédito Conta Corrente'
            'Cheque OP - Ordem Pagamento'
            'DOC - Documento Ordem de Crédito'
            'Crédito Conta Corrente Real Time'
            'TED CIP'
            'TED STR'
            'Título de Terceiro (Boleto Bancário)'
            'Rastreamento de Titulo (DDA)')
        end
      end
      object pnlFavorecidoBradescoAntigo: TPanel
        Align = alTop
        Height = 48
        BevelOuter = bvNone
        object LabelMod357: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object DBEdit32: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object AdrockDBRadioGroup2: TDBRadioGroup
          Left = 320
          Top = 0
          Width = 160
          Height = 50
          Caption = 'Tipo Pessoa'
          DataSource = DS_Modalidade
          DataField = 'TIPO_PESSOA_FAVORECIDO'
          Columns = 2
          Items.Strings = (
            'Física'
            'Jurídica')
          Values.Strings = (
            'F'
            'J')
        end
        object LabelMod358: TLabel
          Left = 490
          Top = 4
          Caption = 'CNPJ/CPF'
        end
        object DBEdit33: TDBEdit
          Left = 490
          Top = 20
          Width = 140
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'CNPJ_CPF_FAVORECIDO'
        end
      end
      object pnlValorBradescoAntigo: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod359: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object DBEdit1: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object PageControl2: TPageControl
        Align = alClient
        object TabSheet_cc: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornBradescoAntigo: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod360: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object DBEdit19: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpeedButton2: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoBradescoAntigo: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod361: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object DBEdit20: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod362: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit21: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod363: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object DBEdit22: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod364: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit23: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlTipoContaCC365: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object AdrockDBRadioGroup3: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 300
              Height = 46
              Caption = 'Tipo Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 2
              Items.Strings = (
                '1 - Conta Corrente'
                '2 - Poupança')
              Values.Strings = (
                '1'
                '2')
            end
          end
          object pnlTipoDocumento366: TPanel
            Align = alTop
            Height = 68
            BevelOuter = bvNone
            object Label45: TLabel
              Left = 8
              Top = 4
              Caption = 'Tipo de Documento'
            end
            object AdrockRadioGroup5: TDBRadioGroup
              Left = 8
              Top = 20
              Width = 640
              Height = 40
              Caption = ''
              DataSource = DS_Modalidade
              DataField = 'TIPO_DOCUMENTO'
              Columns = 5
              Items.Strings = (
                '01- Nota Fiscal / Fatura'
                '02 - Fatura'
                '03 - Nota Fiscal'
                '04 - Duplicata'
                '05 - Outros')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05')
            end
          end
          object pnlHoraCC367: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object Label3: TLabel
              Left = 8
              Top = 4
              Caption = 'Hora Consulta Saldo'
            end
            object AdrockDBDateTimeEdit1: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'HORA_CONSULTA_SALDO'
            end
          end
        end
        object TabSheet_doc: TTabSheet
          Caption = 'DOC - Documento de Ordem de Crédito'
          object pnlContaFornBradescoDoc: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod368: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object DBEdit26: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpeedButton3: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoBradescoDoc: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod369: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object DBEdit25: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod370: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit27: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod371: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object DBEdit28: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod372: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit29: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlHoraDoc373: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object Label2: TLabel
              Left = 8
              Top = 4
              Caption = 'Hora Consulta Saldo'
            end
            object AdrockDBDateTimeEdit4: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'HORA_CONSULTA_SALDO'
            end
          end
          object pnlTipoDoc374: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object AdrockRadioGroup2: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 360
              Height = 46
              Caption = 'Tipo DOC/TED'
              DataSource = DS_Modalidade
              DataField = 'CAMPO_LIVRE'
              Columns = 2
              Items.Strings = (
                'C (Outra Titularidade)'
                'D (Mesma Titularidade)')
              Values.Strings = (
                'C'
                'D')
            end
          end
          object pnlFinalidadeDoc375: TPanel
            Align = alTop
            Height = 200
            BevelOuter = bvNone
            object AdrockRadioGroup3: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 126
              Caption = 'Finalidade'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Crédito em Conta Corrente'
                'Pagamento de Aluguel/Condomínios'
                'Pagamento de Duplicatas/Títulos'
                'Pagamento de Dividendos'
                'Pagamento de Mensalidades Escolares'
                'Pagamento de Salários'
                'Pagamento de Fornec/Honor.'
                'Operações de Câmbio/Fundos/Bolsa Valores'
                'Repasse Arrec./Pagto Tributos'
                'Transferência Internac. em Reais'
                'DOC/TED para Poupança'
                'DOC/TED para Depósito Judicial'
                'Pensão Alimentícia'
                'Restituição de Imposto de Renda'
                'Outros')
              Values.Strings = (
                '1'
                '2'
                '3'
                '4'
                '5'
                '6'
                '7'
                '8'
                '9'
                '10'
                '11'
                '12'
                '13'
                '14'
                '99')
            end
            object AdrockRadioGroup4: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 50
              Caption = 'Finalidade'
              DataSource = DS_TituloPagar
              DataField = 'FINALIDADE_DOC'
              Columns = 2
              Items.Strings = (
                'Crédito em Conta Corrente'
                'DOC para Depósito Judicial')
              Values.Strings = (
                '1'
                '12')
              Visible = False
            end
          end
          object pnlTipoConta376: TPanel
            Align = alTop
            Height = 60
            BevelOuter = bvNone
            object AdrockDBRadioGroup1: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 66
              Caption = 'Tipo Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 3
              Items.Strings = (
                'Conta Corrente Individual'
                'Conta Poupança Individual'
                'Cota Depósito judicial/Dep. consignação Individual'
                'Conta Corrente Conjunta'
                'Conta Poupança Conjunta'
                'Conta depósito judicial/Dep. consignação conjunta')
              Values.Strings = (
                '01'
                '02'
                '03'
                '11'
                '12'
                '13')
            end
          end
        end
        object TabSheet_terceiro: TTabSheet
          Caption = 'Título de Terceiro'
          object pnlBancoBoletoBradescoTerceiro: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod377: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object edBanco: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object B_Banco_Pagfor: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton5: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object lbbanco: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod378: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBar: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBar: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBar: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarBradescoTerceiro: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rg_Linha_Barra: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object lb_Linha_Barra: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object ed_Codigo_Barra: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton1: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarBrd: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar desativado'
            end
          end
          object pnlGridBoletoBradescoTerceiro: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoBradescoTerceiro: TDBGrid
              Left = 8
              Top = 4
              Width = 380
              Height = 100
              DataSource = DS_Grid
              ReadOnly = True
              Columns = <
                item
                  FieldName = 'DESCRICAO_CAMPO'
                  Title.Caption = 'Campo'
                  Width = 200
                end
                item
                  FieldName = 'VALOR_CAMPO'
                  Title.Caption = 'Valor'
                  Width = 160
                end>
            end
            object LabelMod379: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoBrd: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TabSheet_ChequeOp: TTabSheet
          Caption = 'Cheque OP'
          object pnlChequeOp380: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod381: TLabel
              Left = 8
              Top = 4
              Caption = 'Instrução'
            end
            object Edit1: TDBEdit
              Left = 8
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'INSTRUCAO'
            end
            object LabelMod382: TLabel
              Left = 320
              Top = 4
              Caption = 'Agência'
            end
            object dbeMod383: TDBEdit
              Left = 320
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod384: TLabel
              Left = 400
              Top = 4
              Caption = 'Hora Consulta Saldo'
            end
            object dbeMod385: TDBEdit
              Left = 400
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'HORA_CONSULTA_SALDO'
            end
          end
        end
        object TabDDA: TTabSheet
          Caption = 'Rastreamento de Títulos (DDA)'
          object pnlContaFornBradescoDDA: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod386: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object DBEdit115: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpeedButton4: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoBradescoDDA: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod387: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object DBEdit116: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod388: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit117: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod389: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object DBEdit118: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod390: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit119: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlDDA391: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod392: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Rastreamento'
            end
            object dbeMod393: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RASTREAMENTO'
            end
          end
          object pnlTipoContaDDA: TPanel
            Align = alTop
            Height = 66
            BevelOuter = bvNone
            object cxDBRadioGroup10: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 62
              Caption = 'Tipo Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 3
              Items.Strings = (
                'Conta Corrente Individual'
                'Conta Poupança Individual'
                'Cota Depósito judicial/Dep. consignação Individual'
                'Conta Corrente Conjunta'
                'Conta Poupança Conjunta'
                'Conta depósito judicial/Dep. consignação conjunta')
              Values.Strings = (
                '01'
                '02'
                '03'
                '11'
                '12'
                '13')
            end
          end
          object pnlTipoDocumentoDDA: TPanel
            Align = alTop
            Height = 60
            BevelOuter = bvNone
            object cxDBRadioGroup18: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 52
              Caption = 'Tipo de Documento'
              DataSource = DS_Modalidade
              DataField = 'TIPO_DOCUMENTO'
              Columns = 5
              Items.Strings = (
                '01- Nota Fiscal / Fatura'
                '02 - Fatura'
                '03 - Nota Fiscal'
                '04 - Duplicata'
                '05 - Outros')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05')
            end
          end
          object Panel14: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod394: TLabel
              Left = 8
              Top = 4
              Caption = 'Moeda'
            end
            object dbeMod395: TDBEdit
              Left = 8
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'MOEDA'
            end
            object LabelMod396: TLabel
              Left = 50
              Top = 4
              Caption = 'Campo Livre'
            end
            object dbeMod397: TDBEdit
              Left = 50
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CAMPO_LIVRE'
            end
            object LabelMod398: TLabel
              Left = 260
              Top = 4
              Caption = 'Dígito Código Barra'
            end
            object dbeMod399: TDBEdit
              Left = 260
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CODIGO_BARRA'
            end
            object LabelMod400: TLabel
              Left = 380
              Top = 4
              Caption = 'Reconhecimento Dívida'
            end
            object dbeMod401: TDBEdit
              Left = 380
              Top = 20
              Width = 40
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'RECONHECIMENTO_DIVIDA'
            end
            object LabelMod402: TLabel
              Left = 510
              Top = 4
              Caption = 'Código Motivo Alegação'
            end
            object dbeMod403: TDBEdit
              Left = 510
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_MOTIVO_ALEGACAO'
            end
          end
        end
      end
    end
  end
end
