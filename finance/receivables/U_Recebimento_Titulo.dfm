inherited F_Recebimento_Titulo: TF_Recebimento_Titulo
  Caption = 'Liquidação de Títulos'
  Width = 900
  Height = 600
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Left = 0
      Hint = 'Fechar tela'
    end
    object b_detalhes: TSpeedButton
      Left = 58
      Top = 0
      Width = 70
      Height = 26
      Caption = 'Detalhes'
      Hint = 'Detalhes do título'
      ShowHint = True
      Flat = True
    end
    object B_Imprime: TSpeedButton
      Left = 128
      Top = 0
      Width = 70
      Height = 26
      Caption = 'Imprime'
      Hint = 'Imprime os titulos'
      ShowHint = True
      Flat = True
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 36
    Width = 900
    Height = 124
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 40
      Height = 15
      Caption = 'Local'
    end
    object DBLookupComboBox1: TDBLookupComboBox
      Left = 8
      Top = 24
      Width = 220
      Height = 23
    end
    object Label3: TLabel
      Left = 236
      Top = 8
      Width = 50
      Height = 15
      Caption = 'Empresa'
    end
    object DBLookupComboBox3: TDBLookupComboBox
      Left = 236
      Top = 24
      Width = 220
      Height = 23
    end
    object Label5: TLabel
      Left = 464
      Top = 8
      Width = 60
      Height = 15
      Caption = 'Data Base'
    end
    object DataBase: TDateEdit
      Left = 464
      Top = 24
      Width = 100
      Height = 23
    end
    object Label6: TLabel
      Left = 8
      Top = 56
      Width = 50
      Height = 15
      Caption = 'Critério'
    end
    object ComboBox1: TComboBox
      Left = 8
      Top = 73
      Width = 150
      Height = 23
      Items.Strings = (
        'Chave'
        'Número Título'
        'Cliente'
        'Período'
        'Código Barras'
        'Representante')
    end
    object Edit1: TEdit
      Left = 166
      Top = 73
      Width = 100
      Height = 23
      Text = '0'
    end
    object Edit4: TEdit
      Left = 166
      Top = 73
      Width = 200
      Height = 23
    end
    object Edit2: TEdit
      Left = 166
      Top = 73
      Width = 64
      Height = 23
      Text = '0'
    end
    object b_cliente: TSpeedButton
      Left = 232
      Top = 73
      Width = 23
      Height = 23
      Caption = '...'
      Hint = 'Pesquisa (F3)'
      ShowHint = True
      Flat = True
    end
    object Label2: TLabel
      Left = 260
      Top = 76
      Width = 300
      Height = 15
      Caption = ''
    end
    object Label_Mes: TLabel
      Left = 166
      Top = 101
      Width = 90
      Height = 15
      Caption = 'Mês &Vencimento'
    end
    object Edit_Mes: TcxSpinEdit
      Left = 262
      Top = 97
      Width = 50
      Height = 23
    end
    object DateEdit1: TDateEdit
      Left = 166
      Top = 73
      Width = 100
      Height = 23
    end
    object DateEdit2: TDateEdit
      Left = 290
      Top = 73
      Width = 100
      Height = 23
    end
    object b_executa: TSpeedButton
      Left = 461
      Top = 73
      Width = 90
      Height = 23
      Caption = 'Executa'
      Hint = 'Executa Consulta (F9)'
      ShowHint = True
      Flat = True
    end
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 160
    Width = 900
    Height = 440
    object TabSheet1: TTabSheet
      Caption = 'Títulos Pendentes'
      object Label7: TLabel
        Left = 8
        Top = 10
        Width = 60
        Height = 15
        Caption = 'Tipo Baixa'
      end
      object Edit3: TEdit
        Left = 76
        Top = 6
        Width = 50
        Height = 23
        Text = '0'
      end
      object b_tipobaixa: TSpeedButton
        Left = 128
        Top = 6
        Width = 23
        Height = 23
        Caption = '...'
        Hint = 'Pesquisa (F3)'
        ShowHint = True
        Flat = True
      end
      object Label4: TLabel
        Left = 156
        Top = 10
        Width = 250
        Height = 15
        Caption = ''
      end
      object b_baixar: TSpeedButton
        Left = 420
        Top = 6
        Width = 80
        Height = 23
        Caption = 'Baixar'
        Flat = True
      end
      object DBGrid3: TDBGrid
        Left = 4
        Top = 36
        Width = 884
        Height = 370
        DataSource = DS_Titulo_Aberto
        Columns = <
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
            Width = 55
          end
          item
            FieldName = 'SEQUENCIAL_TITULO_RECEBER'
            Title.Caption = 'Chave'
            Width = 60
          end
          item
            FieldName = 'CODIGO_ESPECIE'
            Title.Caption = 'Espécie'
            Width = 50
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'Título'
            Width = 90
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Favorecido'
            Width = 220
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 80
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end
          item
            FieldName = 'VALOR_ABERTO'
            Title.Caption = 'Valor Aberto'
            Width = 90
          end
          item
            FieldName = 'VALOR_ATUALIZADO'
            Title.Caption = 'Valor Atualizado'
            Width = 100
          end>
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Títulos Liquidados'
      object Label8: TLabel
        Left = 8
        Top = 10
        Width = 50
        Height = 15
        Caption = 'Período'
      end
      object AdrockDateTimeEdit1: TDateEdit
        Left = 62
        Top = 6
        Width = 100
        Height = 23
      end
      object AdrockDateTimeEdit2: TDateEdit
        Left = 168
        Top = 6
        Width = 100
        Height = 23
      end
      object Label9: TLabel
        Left = 280
        Top = 10
        Width = 60
        Height = 15
        Caption = 'Tipo Baixa'
      end
      object DBLookupComboBox2: TDBLookupComboBox
        Left = 344
        Top = 6
        Width = 220
        Height = 23
      end
      object SpeedButton1: TSpeedButton
        Left = 570
        Top = 6
        Width = 80
        Height = 23
        Caption = 'Executa'
        Hint = 'Executa Consulta (F9)'
        ShowHint = True
        Flat = True
      end
      object b_cancelar: TSpeedButton
        Left = 656
        Top = 6
        Width = 80
        Height = 23
        Caption = 'Cancelar'
        Flat = True
      end
      object DBGrid1: TDBGrid
        Left = 4
        Top = 36
        Width = 884
        Height = 160
        DataSource = DS_Baixa
        Columns = <
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
            Width = 80
          end
          item
            FieldName = 'CODIGO_TIPO_BAIXA'
            Title.Caption = 'Tipo'
            Width = 40
          end
          item
            FieldName = 'ESPECIE'
            Title.Caption = 'Esp.'
            Width = 50
          end
          item
            FieldName = 'DOCUMENTO'
            Title.Caption = 'Documento'
            Width = 100
          end
          item
            FieldName = 'DESCRICAO_HISTORICO'
            Title.Caption = 'Histórico'
            Width = 260
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 100
          end>
      end
      object Label10: TLabel
        Left = 8
        Top = 202
        Width = 70
        Height = 15
        Caption = 'Quantidade'
      end
      object Label_Quantidade: TLabel
        Left = 84
        Top = 202
        Width = 60
        Height = 15
        Caption = ''
      end
      object Label11: TLabel
        Left = 160
        Top = 202
        Width = 70
        Height = 15
        Caption = 'Valor Total'
      end
      object Label_Valor_Total: TLabel
        Left = 236
        Top = 202
        Width = 120
        Height = 15
        Caption = ''
      end
      object GroupBox1: TGroupBox
        Left = 4
        Top = 222
        Width = 884
        Height = 184
        Caption = 'Detalhes do Movimento'
        object SpeedButton2: TSpeedButton
          Left = 8
          Top = 18
          Width = 80
          Height = 23
          Caption = 'Cancelar'
          Flat = True
        end
        object b_modifica: TSpeedButton
          Left = 94
          Top = 18
          Width = 80
          Height = 23
          Caption = 'Modifica'
          Flat = True
        end
        object DBGrid2: TDBGrid
          Left = 4
          Top = 46
          Width = 876
          Height = 134
          DataSource = DS_Detalhe
          Columns = <
            item
              FieldName = 'CODIGO_ESPECIE'
              Title.Caption = 'Espécie'
              Width = 50
            end
            item
              FieldName = 'NUMERO_TITULO'
              Title.Caption = 'Título'
              Width = 90
            end
            item
              FieldName = 'CODIGO_CLIENTE'
              Title.Caption = 'Cliente'
              Width = 60
            end
            item
              FieldName = 'DESCRICAO'
              Title.Caption = 'Sacado'
              Width = 250
            end
            item
              FieldName = 'VALOR_BRUTO'
              Title.Caption = 'Bruto'
              Width = 90
            end
            item
              FieldName = 'ACRESCIMOS'
              Title.Caption = 'Acrésc.'
              Width = 80
            end
            item
              FieldName = 'DESCONTOS'
              Title.Caption = 'Desc.'
              Width = 80
            end
            item
              FieldName = 'VALOR_LIQUIDO'
              Title.Caption = 'Líquido'
              Width = 90
            end>
        end
      end
    end
  end
end
