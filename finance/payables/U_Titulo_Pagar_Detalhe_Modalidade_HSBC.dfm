inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TabHSBC: TTabSheet
      object pnlFormaLancHSBC: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod404: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object DBComboBox2: TDBComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'DESCRICAO_MODALIDADE'
          Items.Strings = (
            'Crédito Conta Corrente'
            'Crédito Administrativo'
            'DOC - Documento de Crédito'
            'Crédito em Conta Poupança'
            'Emissão de Cheque Salário'
            'Arrecadação de Tributos Federais'
            'Liquidação de Títulos em Carteira de Cobrança no HSBC'
            'Liquidação de Títulos em Carteira em outros Bancos'
            ' ')
        end
      end
      object pnlFavorecidoHSBC: TPanel
        Align = alTop
        Height = 48
        BevelOuter = bvNone
        object LabelMod405: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object DBEdit4: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object AdrockDBRadioGroup4: TDBRadioGroup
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
        object LabelMod406: TLabel
          Left = 490
          Top = 4
          Caption = 'CNPJ/CPF'
        end
        object DBEdit5: TDBEdit
          Left = 490
          Top = 20
          Width = 140
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'CNPJ_CPF_FAVORECIDO'
        end
      end
      object PageControl3: TPageControl
        Align = alClient
        object TabSheet1: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornHSBC: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod407: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object DBEdit6: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpeedButton8: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoHSBC: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod408: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object DBEdit7: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod409: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit9: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod410: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object DBEdit8: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod411: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit10: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlValorHSBC412: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod413: TLabel
              Left = 8
              Top = 4
              Caption = 'Valor'
            end
            object DBEdit3: TDBEdit
              Left = 8
              Top = 20
              Width = 120
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR'
            end
          end
          object pnlCamaraHSBC414: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object AdrockDBRadioGroup16: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 200
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 2
              Items.Strings = (
                'DOC'
                'TED')
              Values.Strings = (
                '700'
                '018')
            end
            object AdrockDBRadioGroup6: TDBRadioGroup
              Left = 220
              Top = 4
              Width = 200
              Height = 46
              Caption = 'Tipo da Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 2
              Items.Strings = (
                'Conta Corrente'
                'Poupança')
              Values.Strings = (
                '1'
                '2')
            end
          end
          object pnlServHSBC415: TPanel
            Align = alTop
            Height = 200
            BevelOuter = bvNone
            object AdrockDBRadioGroup12: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 760
              Height = 166
              Caption = 'Finalidade'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                'Pagamento de Dividendos'
                'Pagamento de Fornecedores'
                'Paramento de Tributos de Impostos'
                'Pagamento de Empréstimos'
                'Pagamento de Comissões'
                'Pagamento de Lojistas '
                'Pagamento Despesas Viajante em Trânsito'
                'Pag. Adiantamento/Acerto despesa de Viagens'
                'Reembolso de Despesas'
                'Reembolso Autorizado'
                'Pagamento de Benefícios (Complementação Aposentaria/Pensão)'
                'Pagamento Assistência Médica/Odontológica'
                'Pagamento PIS/PASEP'
                'Pagamento da Guia da Previdência Social'
                'Pagamento Salário'
                'Pagamento Adiantamento Salário'
                'Pagamento Décimo Terceiro'
                'Pagamento de Férias'
                'Pagamento Aposentadoria/Outras')
              Values.Strings = (
                '10'
                '20'
                '22'
                '34'
                '36'
                '40'
                '60'
                '61'
                '62'
                '70'
                '90'
                '91'
                '92'
                '95'
                '30'
                '31'
                '32'
                '33'
                '39')
            end
          end
          object pnlInssHSBC416: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object Label17: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Pagamento INSS'
            end
            object DBEdit11: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            end
            object SpeedButton9: TSpeedButton
              Left = 90
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Código de Pagamento INSS'
              ShowHint = True
            end
            object DBText4: TDBText
              Left = 116
              Top = 24
              Width = 400
              DataSource = DS_Modalidade
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            end
          end
        end
        object TabSheet2: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança no HSBC'
          object pnlBancoBoletoHSBC: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod417: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object DBEdit13: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpeedButton10: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton11: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object Label21: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod418: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object dbtTipoCodBarHSBC: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object psqTipoCodBarHSBC: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object lblTipoCodBarHSBC: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarHSBC: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgTipoLayoutHSBC: TRadioGroup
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
            object Label20: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtCodBarHSBC: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpeedButton12: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblCodBarHSBC: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoHSBC: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoHSBC: TDBGrid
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
            object LabelMod419: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object dbeCampoBoletoHSBC: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
      end
    end
  end
end
